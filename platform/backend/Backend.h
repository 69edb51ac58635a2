#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/DependencyStatus.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Functions.h"
#include "platform/backend/IBackendConnection.h"
#include "platform/backend/RemoteConfig.h"
#include "platform/backend/WorkerPool.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::backend {

class ClientContext;

// The backend app: a connection and the worker pool its tasks complete on, with the service
// clients. The app installs one at start-up ("the default app"); tests may also make their own.
// Shutdown (also destruction) ends it in order: no new calls, the calls in flight finish, the
// workers are joined; only then does the connection (and its store) go.
class Backend {
public:
    static constexpr const char* DEFAULT_REGION = "asia-east2";
    static constexpr std::size_t DEFAULT_WORKERS = 4;

    explicit Backend(std::unique_ptr<IBackendConnection> connection, std::size_t workerCount = DEFAULT_WORKERS);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Installs the default app once; std::logic_error when one is installed already.
    static Backend& Install(std::unique_ptr<IBackendConnection> connection, std::size_t workerCount = DEFAULT_WORKERS);
    // The default app; std::logic_error when none is installed.
    static Backend& DefaultInstance();
    static bool IsInstalled();
    // Shuts the default app down while it is still the default, so calls in flight find it, then
    // drops it. The process's exit path calls it before its static clean-up runs.
    static void Uninstall();

    platform::backend::Auth& Auth() { return *auth; }
    platform::backend::Documents& Documents() { return *documents; }
    // The callable functions of a region; one client per region, kept for the Backend's life.
    platform::backend::Functions& Functions(const std::string& region = DEFAULT_REGION);
    platform::backend::RemoteConfig& RemoteConfig() { return *remoteConfig; }
    // The platform dependency check: nothing to fix in-process, so it completes Available.
    Task<DependencyStatus> CheckDependencies();
    // Refuses new calls (their tasks complete cancelled), lets queued and running ones finish and
    // joins the workers; later calls fail. Idempotent.
    void Shutdown();

    WorkerPool& Pool() { return *pool; }
    IBackendConnection& Connection() { return *connection; }

private:
    std::unique_ptr<IBackendConnection> connection;
    std::unique_ptr<WorkerPool> pool;
    std::shared_ptr<ClientContext> context;
    std::unique_ptr<platform::backend::Auth> auth;
    std::unique_ptr<platform::backend::Documents> documents;
    std::unique_ptr<platform::backend::RemoteConfig> remoteConfig;
    std::mutex functionsMutex;
    std::map<std::string, std::unique_ptr<platform::backend::Functions>> functions;
};

} // namespace platform::backend
