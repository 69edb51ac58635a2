#include "platform/backend/DocumentReference.h"

#include "platform/backend/ClientContext.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/ListenerState.h"
#include "platform/backend/ResourcePath.h"

#include <stdexcept>

namespace platform::backend {

DocumentReference::DocumentReference(std::shared_ptr<ClientContext> context, const std::string& documentPath)
    : context(std::move(context)) {
    ResourcePath parsed = ResourcePath::ParseOrThrow(documentPath);
    if (!parsed.IsDocument()) throw std::invalid_argument("Not a document path: \"" + documentPath + "\"");
    path = parsed.ToString();
    id = parsed.LastSegment();
}

CollectionReference DocumentReference::Parent() const {
    return CollectionReference(context, path.substr(0, path.size() - id.size() - 1));
}

CollectionReference DocumentReference::Collection(const std::string& name) const {
    return CollectionReference(context, path + "/" + name);
}

Task<DocumentSnapshot> DocumentReference::GetSnapshotAsync() const {
    context->EnsureRestored();
    return Task<DocumentSnapshot>::Run(context->Pool(), [context = context, path = path, token = context->Token()] {
        return context->Connection().GetDocument(token, path);
    });
}

Task<Unit> DocumentReference::SetAsync(const ValueMap& fields, SetOptions options) const {
    context->EnsureRestored();
    return Task<Unit>::Run(context->Pool(),
                           [context = context, path = path, fields, options, token = context->Token()] {
                               context->Connection().SetDocument(token, path, fields, options);
                               return Unit{};
                           });
}

Task<Unit> DocumentReference::UpdateAsync(const ValueMap& fields) const {
    context->EnsureRestored();
    return Task<Unit>::Run(context->Pool(), [context = context, path = path, fields, token = context->Token()] {
        context->Connection().UpdateDocument(token, path, fields);
        return Unit{};
    });
}

Task<Unit> DocumentReference::DeleteAsync() const {
    context->EnsureRestored();
    return Task<Unit>::Run(context->Pool(), [context = context, path = path, token = context->Token()] {
        context->Connection().DeleteDocument(token, path);
        return Unit{};
    });
}

ListenerRegistration DocumentReference::Listen(SnapshotHandler onSnapshot, ErrorHandler onError) const {
    context->EnsureRestored();
    auto state = std::make_shared<ListenerState>(context, path, std::move(onSnapshot), std::move(onError));
    std::string token = context->Token();
    if (!context->Pool().Post([state, token] { state->Start(token); })) {
        throw std::runtime_error("Backend is shut down");
    }
    return ListenerRegistration(state);
}

} // namespace platform::backend
