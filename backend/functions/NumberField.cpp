#include "backend/functions/NumberField.h"

#include <cmath>

namespace backend::functions {

std::optional<std::int64_t> NumberField::Whole(const platform::backend::Value& value) {
    if (value.IsInt()) return value.AsInt();
    if (!value.IsDouble() || !std::isfinite(value.AsDouble()) || std::fabs(value.AsDouble()) >= 9.0e18) return std::nullopt;
    const double number = value.AsDouble();
    double rounded = std::round(number);   // halves away from zero...
    if (std::fabs(number - std::trunc(number)) == 0.5 && std::fmod(rounded, 2.0) != 0.0) {
        rounded -= std::copysign(1.0, number);   // ...so a half that landed on odd goes back to even
    }
    return static_cast<std::int64_t>(rounded);
}

} // namespace backend::functions
