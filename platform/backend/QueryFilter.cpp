#include "platform/backend/QueryFilter.h"

#include <cmath>

namespace platform::backend {

namespace {
int Sign(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }
} // namespace

std::optional<int> QueryFilter::Compare(const Value& a, const Value& b) {
    if (a.IsInt() && b.IsInt()) return Sign(a.AsInt(), b.AsInt());
    if (a.IsNumber() && b.IsNumber()) {
        double x = a.AsDouble(), y = b.AsDouble();
        if (std::isnan(x) || std::isnan(y)) return std::nullopt;
        return Sign(x, y);
    }
    if (a.Type() != b.Type()) return std::nullopt;
    switch (a.Type()) {
    case ValueType::String: return Sign(a.AsString().compare(b.AsString()), 0);
    case ValueType::Timestamp: return Sign(a.AsTimestamp(), b.AsTimestamp());
    case ValueType::Bool: return Sign(a.AsBool(), b.AsBool());
    default: return std::nullopt;
    }
}

bool QueryFilter::QueryEquals(const Value& a, const Value& b) {
    if (a.IsNumber() && b.IsNumber()) {
        auto order = Compare(a, b);
        return order && *order == 0;
    }
    return a == b;
}

bool QueryFilter::Matches(const ValueMap& fields) const {
    auto it = fields.find(field);
    if (it == fields.end()) return false;
    if (op == FilterOperator::Equal) return QueryEquals(it->second, value);
    auto order = Compare(it->second, value);
    if (!order) return false;
    switch (op) {
    case FilterOperator::LessThan: return *order < 0;
    case FilterOperator::LessThanOrEqual: return *order <= 0;
    case FilterOperator::GreaterThan: return *order > 0;
    case FilterOperator::GreaterThanOrEqual: return *order >= 0;
    case FilterOperator::Equal: break;
    }
    return false;
}

} // namespace platform::backend
