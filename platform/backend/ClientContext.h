#pragma once

#include "platform/backend/AuthSession.h"
#include "platform/backend/IBackendConnection.h"
#include "platform/backend/WorkerPool.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::backend {

// What every client object shares: the connection, the pool and the current session. Tasks keep
// it alive; Detach (when the Backend goes) makes later calls fail instead of touching a dead
// connection.
class ClientContext {
public:
    ClientContext(IBackendConnection& connection, WorkerPool& pool) : connection(&connection), pool(pool) {}

    WorkerPool& Pool() const { return pool; }
    // The connection, or FirestoreError UNAVAILABLE style failure when detached (thrown as
    // std::runtime_error "Backend is shut down").
    IBackendConnection& Connection() const;
    void Detach();

    std::optional<AuthSession> Session() const;
    std::string Token() const;
    void SetSession(std::optional<AuthSession> session);
    // Loads the persisted session once, at first use.
    void EnsureRestored();

private:
    mutable std::mutex mutex;
    IBackendConnection* connection = nullptr;
    WorkerPool& pool;
    std::optional<AuthSession> session;
    bool restored = false;
};

} // namespace platform::backend
