#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/IBackendConnection.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace platform::backend {

class ClientContext;

// One live listener on the client side: queues snapshots from the connection and hands them to
// the app's handler on workers, one at a time, in order.
class ListenerState : public std::enable_shared_from_this<ListenerState> {
public:
    using SnapshotHandler = std::function<void(const DocumentSnapshot&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    ListenerState(std::shared_ptr<ClientContext> context, std::string path, SnapshotHandler onSnapshot,
                  ErrorHandler onError);

    // Registers with the connection; runs on a worker.
    void Start(const std::string& token);
    void Remove();

private:
    void Enqueue(const DocumentSnapshot& snapshot);
    void Drain();
    void Fail(std::exception_ptr error);

    std::shared_ptr<ClientContext> context;
    std::string path;
    SnapshotHandler onSnapshot;
    ErrorHandler onError;

    std::mutex mutex;                   // queue and registration state
    std::recursive_mutex callbackMutex; // held while a handler runs, so Remove waits for it
    std::deque<DocumentSnapshot> queue;
    bool draining = false;
    bool removed = false;
    bool registered = false;
    IBackendConnection::ListenerId id = 0;
};

} // namespace platform::backend
