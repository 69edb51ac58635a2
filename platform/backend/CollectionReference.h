#pragma once

#include "platform/backend/Query.h"

#include <memory>
#include <string>

namespace platform::backend {

class DocumentReference;

// A collection ("users", "users/u1/diaryList"). Reading it is a query without conditions.
class CollectionReference : public Query {
public:
    // Throws std::invalid_argument when path is not a collection path.
    CollectionReference(std::shared_ptr<ClientContext> context, const std::string& path);

    std::string Id() const;
    const std::string& Path() const { return spec.collectionPath; }
    // A document with a new generated id (nothing is written yet).
    DocumentReference Document() const;
    DocumentReference Document(const std::string& id) const;
    // Writes a new document with a generated id; completes with its reference.
    Task<DocumentReference> AddAsync(const ValueMap& fields) const;
};

} // namespace platform::backend
