#pragma once

#include "platform/backend/Value.h"

#include <optional>
#include <string>

namespace platform::backend {

enum class FilterOperator { Equal, LessThan, LessThanOrEqual, GreaterThan, GreaterThanOrEqual };

// One condition on a top-level field. Numbers compare by value across Int and Double
// (1 == 1.0); other types only with their own type. A range condition never matches a value of
// another type or a missing field; Equal matches only a present field.
struct QueryFilter {
    std::string field;
    FilterOperator op = FilterOperator::Equal;
    Value value;

    bool Matches(const ValueMap& fields) const;
    bool IsRange() const { return op != FilterOperator::Equal; }
    // Order of two values of comparable types (numbers, strings, timestamps, bools); nullopt
    // when they cannot be ordered against each other.
    static std::optional<int> Compare(const Value& a, const Value& b);
    static bool QueryEquals(const Value& a, const Value& b);
};

} // namespace platform::backend
