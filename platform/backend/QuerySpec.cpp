#include "platform/backend/QuerySpec.h"

#include "platform/backend/FirestoreError.h"
#include "platform/backend/ResourcePath.h"

namespace platform::backend {

bool QuerySpec::Matches(const ValueMap& fields) const {
    for (const QueryFilter& filter : filters) {
        if (!filter.Matches(fields)) return false;
    }
    return true;
}

void QuerySpec::Validate() const {
    auto path = ResourcePath::Parse(collectionPath);
    if (!path || !path->IsCollection()) {
        throw FirestoreError(GrpcStatus::INVALID_ARGUMENT, "Not a collection path: \"" + collectionPath + "\"");
    }
    const std::string* rangeField = nullptr;
    for (const QueryFilter& filter : filters) {
        if (filter.field.empty()) throw FirestoreError(GrpcStatus::INVALID_ARGUMENT, "Query filter without a field");
        if (!filter.IsRange()) continue;
        if (rangeField && *rangeField != filter.field) {
            throw FirestoreError(GrpcStatus::INVALID_ARGUMENT,
                                 "Range filters on two fields: \"" + *rangeField + "\" and \"" + filter.field + "\"");
        }
        rangeField = &filter.field;
    }
}

} // namespace platform::backend
