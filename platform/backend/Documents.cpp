#include "platform/backend/Documents.h"

#include "platform/backend/ClientContext.h"

namespace platform::backend {

CollectionReference Documents::Collection(const std::string& path) const { return CollectionReference(context, path); }

DocumentReference Documents::Document(const std::string& path) const { return DocumentReference(context, path); }

Task<bool> Documents::EmailInUse(const std::string& email) const {
    return Task<bool>::Run(context->Pool(), [context = context, email] { return context->Connection().EmailInUse(email); });
}

} // namespace platform::backend
