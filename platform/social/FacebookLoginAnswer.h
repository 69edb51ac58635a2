#pragma once

#include <string>

namespace platform::social {

// The answer to a Facebook sign-in request: an error text, a cancel, or neither (signed in).
struct FacebookLoginAnswer {
    std::string error;
    bool cancelled = false;
};

} // namespace platform::social
