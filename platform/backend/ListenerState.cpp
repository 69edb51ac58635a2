#include "platform/backend/ListenerState.h"

#include "platform/backend/ClientContext.h"
#include "platform/backend/ListenerRegistration.h"

#include <iostream>

namespace platform::backend {

ListenerState::ListenerState(std::shared_ptr<ClientContext> context, std::string path, SnapshotHandler onSnapshot,
                             ErrorHandler onError)
    : context(std::move(context)), path(std::move(path)), onSnapshot(std::move(onSnapshot)),
      onError(std::move(onError)) {}

void ListenerState::Start(const std::string& token) {
    {
        std::lock_guard lock(mutex);
        if (removed) return;
    }
    std::weak_ptr<ListenerState> weak = weak_from_this();
    IBackendConnection::ListenerId newId = 0;
    try {
        newId = context->Connection().AddDocumentListener(token, path, [weak](const DocumentSnapshot& snapshot) {
            if (auto self = weak.lock()) self->Enqueue(snapshot);
        });
    } catch (...) {
        Fail(std::current_exception());
        return;
    }
    bool removeNow = false;
    {
        std::lock_guard lock(mutex);
        id = newId;
        registered = true;
        removeNow = removed;
    }
    if (removeNow) context->Connection().RemoveDocumentListener(newId);
}

void ListenerState::Remove() {
    bool wasRegistered = false;
    IBackendConnection::ListenerId oldId = 0;
    {
        std::lock_guard lock(mutex);
        if (removed) return;
        removed = true;
        wasRegistered = registered;
        oldId = id;
        queue.clear();
    }
    if (wasRegistered) {
        try {
            context->Connection().RemoveDocumentListener(oldId);
        } catch (const std::exception& error) {
            std::cerr << "Listener remove failed: " << error.what() << '\n';
        }
    }
    // Wait for a handler that is running on another worker (recursive: fine from inside it).
    std::lock_guard wait(callbackMutex);
}

void ListenerState::Enqueue(const DocumentSnapshot& snapshot) {
    {
        std::lock_guard lock(mutex);
        if (removed) return;
        queue.push_back(snapshot);
        if (draining) return;
        draining = true;
    }
    auto self = shared_from_this();
    if (!context->Pool().Post([self] { self->Drain(); })) {
        std::lock_guard lock(mutex);
        draining = false;
        queue.clear();
    }
}

void ListenerState::Drain() {
    while (true) {
        DocumentSnapshot next;
        {
            std::lock_guard lock(mutex);
            if (queue.empty() || removed) {
                draining = false;
                queue.clear();
                return;
            }
            next = std::move(queue.front());
            queue.pop_front();
        }
        std::lock_guard running(callbackMutex);
        {
            std::lock_guard lock(mutex);
            if (removed) continue;
        }
        try {
            onSnapshot(next);
        } catch (const std::exception& error) {
            std::cerr << "Listener handler for " << path << " threw: " << error.what() << '\n';
        } catch (...) {
            std::cerr << "Listener handler for " << path << " threw\n";
        }
    }
}

void ListenerState::Fail(std::exception_ptr error) {
    std::lock_guard running(callbackMutex);
    {
        std::lock_guard lock(mutex);
        if (removed) return;
        removed = true;
    }
    if (!onError) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            std::cerr << "Listener for " << path << " failed: " << e.what() << '\n';
        } catch (...) {
        }
        return;
    }
    try {
        onError(error);
    } catch (...) {
        std::cerr << "Listener error handler for " << path << " threw\n";
    }
}

void ListenerRegistration::Remove() {
    if (state) state->Remove();
}

} // namespace platform::backend
