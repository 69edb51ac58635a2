#pragma once

#include "platform/backend/Value.h"

#include <cstdint>
#include <optional>

namespace backend::functions {

// Counts and points as operators may have typed them: an int, or a double rounded to the nearest
// whole number; nullopt for anything else.
class NumberField {
public:
    static std::optional<std::int64_t> Whole(const platform::backend::Value& value);
};

} // namespace backend::functions
