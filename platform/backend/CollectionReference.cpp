/*
 * Names a collection by its checked path and makes references to documents in it. The path lives
 * in the spec of the Query base, and the context is handed on to each reference. AddAsync sends
 * its write from the pool.
 */
#include "platform/backend/CollectionReference.h"

#include "platform/backend/AutoId.h"
#include "platform/backend/ClientContext.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/ResourcePath.h"

#include <stdexcept>

namespace platform::backend {

namespace {
// Runs while the Query base is being built, so a bad path throws before the object exists.
std::string CollectionPath(const std::string& path) {
    ResourcePath parsed = ResourcePath::ParseOrThrow(path);
    if (!parsed.IsCollection()) throw std::invalid_argument("Not a collection path: \"" + path + "\"");
    return parsed.ToString();
}
} // namespace

CollectionReference::CollectionReference(std::shared_ptr<ClientContext> context, const std::string& path)
    : Query(std::move(context), QuerySpec{CollectionPath(path), {}}) {}

std::string CollectionReference::Id() const {
    auto slash = spec.collectionPath.rfind('/');
    // "users/u1/diaryList" has its last slash at 8 and gives "diaryList"; a path without a slash
    // is its own id.
    return slash == std::string::npos ? spec.collectionPath : spec.collectionPath.substr(slash + 1);
}

DocumentReference CollectionReference::Document() const { return Document(AutoId::Generate()); }

DocumentReference CollectionReference::Document(const std::string& id) const {
    if (!ResourcePath::IsValidSegment(id)) throw std::invalid_argument("Invalid document id \"" + id + "\"");
    return DocumentReference(context, spec.collectionPath + "/" + id);
}

Task<DocumentReference> CollectionReference::AddAsync(const ValueMap& fields) const {
    // The session must be restored before the token is read. The token is copied when the lambda
    // is made, so a later sign-in or sign-out does not change the token this write is sent with;
    // with nobody signed in it is empty.
    context->EnsureRestored();
    return Task<DocumentReference>::Run(
        context->Pool(), [context = context, path = spec.collectionPath, fields, token = context->Token()] {
            return DocumentReference(context, context->Connection().AddDocument(token, path, fields));
        });
}

} // namespace platform::backend
