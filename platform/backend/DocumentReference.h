#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/ListenerRegistration.h"
#include "platform/backend/SetOptions.h"
#include "platform/backend/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform::backend {

class ClientContext;
class CollectionReference;

// One document path ("users/u1"). Every call sends the current session; failures are
// FirestoreError (7 when the rules refuse, 5 when UpdateAsync finds no document).
class DocumentReference {
public:
    using SnapshotHandler = std::function<void(const DocumentSnapshot&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // Throws std::invalid_argument when path is not a document path.
    DocumentReference(std::shared_ptr<ClientContext> context, const std::string& path);

    const std::string& Id() const { return id; }
    const std::string& Path() const { return path; }
    CollectionReference Parent() const;
    CollectionReference Collection(const std::string& name) const;

    Task<DocumentSnapshot> GetSnapshotAsync() const;
    Task<Unit> SetAsync(const ValueMap& fields, SetOptions options = SetOptions::Overwrite) const;
    Task<Unit> UpdateAsync(const ValueMap& fields) const;
    Task<Unit> DeleteAsync() const;

    // Live listener: onSnapshot gets the current snapshot, then one per committed change, in
    // order, on a worker thread, one call at a time. A refused or failed registration calls
    // onError once (on a worker) and nothing more.
    ListenerRegistration Listen(SnapshotHandler onSnapshot, ErrorHandler onError = {}) const;

    bool operator==(const DocumentReference& other) const { return path == other.path; }

private:
    std::shared_ptr<ClientContext> context;
    std::string path;
    std::string id;
};

} // namespace platform::backend
