#pragma once

#include "platform/backend/DocumentSnapshot.h"

#include <cstddef>
#include <vector>

namespace platform::backend {

// The documents a query or collection read returned, in the store's order (by document id).
class QuerySnapshot {
public:
    QuerySnapshot() = default;
    explicit QuerySnapshot(std::vector<DocumentSnapshot> documents) : documents(std::move(documents)) {}

    const std::vector<DocumentSnapshot>& Documents() const { return documents; }
    std::size_t Count() const { return documents.size(); }
    bool Empty() const { return documents.empty(); }

private:
    std::vector<DocumentSnapshot> documents;
};

} // namespace platform::backend
