#pragma once

#include "platform/backend/QueryFilter.h"

#include <string>
#include <vector>

namespace platform::backend {

// A query as sent to the backend: one collection and conditions that must all hold. At most
// one field may carry range conditions (as a hosted store allows); Validate throws
// FirestoreError(INVALID_ARGUMENT) otherwise, or for a path that is not a collection.
struct QuerySpec {
    std::string collectionPath;
    std::vector<QueryFilter> filters;

    bool Matches(const ValueMap& fields) const;
    void Validate() const;
};

} // namespace platform::backend
