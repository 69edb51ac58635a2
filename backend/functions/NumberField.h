#pragma once

#include "platform/backend/Value.h"

#include <cstdint>
#include <optional>

namespace backend::functions {

// Counts, points and prices as operators may have typed them: an int, or a double rounded to the
// nearest whole number with halves to even, as the app reads them; nullopt for anything else.
class NumberField {
public:
    static std::optional<std::int64_t> Whole(const platform::backend::Value& value);
};

} // namespace backend::functions
