#pragma once

#include "platform/backend/Value.h"

#include <cstdint>
#include <string>

namespace points {

// Backend numbers read as 32-bit integers: an Int, or a Double holding a whole number, in range.
class NumberValue {
public:
    // std::invalid_argument naming what for anything else.
    static int32_t ToInt32(const platform::backend::Value& value, const std::string& what);
};

} // namespace points
