#include "backend/functions/NumberField.h"

#include <cmath>

namespace backend::functions {

std::optional<std::int64_t> NumberField::Whole(const platform::backend::Value& value) {
    if (value.IsInt()) return value.AsInt();
    if (value.IsDouble() && std::isfinite(value.AsDouble()) && std::fabs(value.AsDouble()) < 9.0e18) {
        return std::llround(value.AsDouble());
    }
    return std::nullopt;
}

} // namespace backend::functions
