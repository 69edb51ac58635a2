/*
 * Turns a backend Int or Double into an int32_t without rounding or wrapping: a value that fails
 * the checks of its branch falls through to the single throw at the end.
 */
#include "points/award/NumberValue.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace points {

int32_t NumberValue::ToInt32(const platform::backend::Value& value, const std::string& what) {
    constexpr double LOW = std::numeric_limits<int32_t>::min();
    constexpr double HIGH = std::numeric_limits<int32_t>::max();
    if (value.IsInt()) {
        std::int64_t number = value.AsInt();
        if (number >= LOW && number <= HIGH) {
            return static_cast<int32_t>(number);
        }
    } else if (value.IsDouble()) {
        double number = value.AsDouble();
        // 3.0 gives 3, while 3.5 fails because trunc yields 3.0.
        if (std::isfinite(number) && std::trunc(number) == number && number >= LOW && number <= HIGH) {
            return static_cast<int32_t>(number);
        }
    }
    throw std::invalid_argument(what + " is not a 32-bit whole number");
}

} // namespace points
