#include "platform/backend/Query.h"

#include "platform/backend/ClientContext.h"

namespace platform::backend {

Query Query::With(FilterOperator op, const std::string& field, const Value& value) const {
    Query next = *this;
    next.spec.filters.push_back(QueryFilter{field, op, value});
    return next;
}

Query Query::WhereEqualTo(const std::string& field, const Value& value) const {
    return With(FilterOperator::Equal, field, value);
}
Query Query::WhereLessThan(const std::string& field, const Value& value) const {
    return With(FilterOperator::LessThan, field, value);
}
Query Query::WhereLessThanOrEqualTo(const std::string& field, const Value& value) const {
    return With(FilterOperator::LessThanOrEqual, field, value);
}
Query Query::WhereGreaterThan(const std::string& field, const Value& value) const {
    return With(FilterOperator::GreaterThan, field, value);
}
Query Query::WhereGreaterThanOrEqualTo(const std::string& field, const Value& value) const {
    return With(FilterOperator::GreaterThanOrEqual, field, value);
}

Task<QuerySnapshot> Query::GetSnapshotAsync() const {
    context->EnsureRestored();
    return Task<QuerySnapshot>::Run(context->Pool(), [context = context, spec = spec, token = context->Token()] {
        spec.Validate();
        return QuerySnapshot(context->Connection().RunQuery(token, spec));
    });
}

} // namespace platform::backend
