#pragma once

#include "platform/backend/CollectionReference.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Task.h"

#include <memory>
#include <string>

namespace platform::backend {

class ClientContext;

// The document database client ("Firestore" of the default app).
class Documents {
public:
    explicit Documents(std::shared_ptr<ClientContext> context) : context(std::move(context)) {}

    // Throw std::invalid_argument for a path of the wrong kind.
    CollectionReference Collection(const std::string& path) const;
    DocumentReference Document(const std::string& path) const;

    // Whether some user document holds exactly this "email" (case-sensitive). Works signed out.
    // Stands in for the query of "users" by "email", which the rules refuse because its answer
    // would hand out other users' records.
    Task<bool> EmailInUse(const std::string& email) const;

private:
    std::shared_ptr<ClientContext> context;
};

} // namespace platform::backend
