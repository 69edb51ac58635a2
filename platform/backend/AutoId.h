#pragma once

#include <string>

namespace platform::backend {

// Document ids like a hosted store's: 20 characters from [A-Za-z0-9], from OpenSSL's secure
// random source (without modulo bias). Throws std::runtime_error if the source fails.
class AutoId {
public:
    static constexpr int LENGTH = 20;
    static std::string Generate();
};

} // namespace platform::backend
