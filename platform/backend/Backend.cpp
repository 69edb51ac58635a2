/*
 * Owns the connection, the worker pool and the service clients, and keeps the one installed
 * instance behind installMutex. The clients share one ClientContext that points at the connection
 * and the pool, so those two are built first, and the pool is drained before the context is
 * detached.
 */
#include "platform/backend/Backend.h"

#include "platform/backend/ClientContext.h"

#include <stdexcept>

namespace platform::backend {

namespace {
std::mutex installMutex;
std::unique_ptr<Backend> installed;
} // namespace

Backend::Backend(std::unique_ptr<IBackendConnection> connectionValue, std::size_t workerCount)
    : connection(std::move(connectionValue)), pool(std::make_unique<WorkerPool>(workerCount)) {
    if (!connection) throw std::invalid_argument("Backend needs a connection");
    context = std::make_shared<ClientContext>(*connection, *pool);
    auth = std::make_unique<platform::backend::Auth>(context);
    documents = std::make_unique<platform::backend::Documents>(context);
    remoteConfig = std::make_unique<platform::backend::RemoteConfig>(context);
}

Backend::~Backend() { Shutdown(); }

void Backend::Shutdown() {
    // Queued calls still reach the connection; only then is it cut off.
    pool->Shutdown();
    context->Detach();
}

Backend& Backend::Install(std::unique_ptr<IBackendConnection> connection, std::size_t workerCount) {
    std::lock_guard lock(installMutex);
    if (installed) throw std::logic_error("A backend is installed already");
    installed = std::make_unique<Backend>(std::move(connection), workerCount);
    return *installed;
}

Backend& Backend::DefaultInstance() {
    std::lock_guard lock(installMutex);
    if (!installed) throw std::logic_error("No backend is installed");
    return *installed;
}

bool Backend::IsInstalled() {
    std::lock_guard lock(installMutex);
    return installed != nullptr;
}

void Backend::Uninstall() {
    Backend* current = nullptr;
    {
        std::lock_guard lock(installMutex);
        current = installed.get();
    }
    if (!current) return;
    // Runs without installMutex: Shutdown waits for calls in flight, and one that asks for
    // DefaultInstance would otherwise block on the lock for ever.
    current->Shutdown();
    // Declared outside the block so that the Backend is destroyed after the lock is released; its
    // destructor calls Shutdown a second time.
    std::unique_ptr<Backend> gone;
    {
        std::lock_guard lock(installMutex);
        gone = std::move(installed);
    }
}

platform::backend::Functions& Backend::Functions(const std::string& region) {
    std::lock_guard lock(functionsMutex);
    // An unknown region adds an empty slot, filled below. The map holds each client through a
    // unique_ptr, so returned references stay valid as regions are added.
    auto& slot = functions[region];
    if (!slot) slot = std::make_unique<platform::backend::Functions>(context, region);
    return *slot;
}

Task<DependencyStatus> Backend::CheckDependencies() {
    return Task<DependencyStatus>::FromResult(*pool, DependencyStatus::Available);
}

} // namespace platform::backend
