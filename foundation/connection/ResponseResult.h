#pragma once

#include "platform/backend/Value.h"

#include <string>

namespace foundation {

// The result map of a callable function: "code", "message" and "data". Only data is used.
// A map without one of the three entries is refused with a std::runtime_error.
class ResponseResult {
public:
    explicit ResponseResult(const platform::backend::Value& result);

    std::string code;
    std::string message;
    platform::backend::Value data;
};

} // namespace foundation
