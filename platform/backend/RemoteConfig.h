#pragma once

#include "platform/backend/ConfigInfo.h"
#include "platform/backend/IBackendConnection.h"
#include "platform/backend/Task.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::backend {

class ClientContext;

// Remote configuration. FetchAsync gets the server's values without applying them; ActivateAsync
// applies the last fetched values, which the connection keeps across runs. Reads see only
// activated values; an absent key reads as "" and as false.
class RemoteConfig {
public:
    explicit RemoteConfig(std::shared_ptr<ClientContext> context) : context(std::move(context)) {}

    // Asks the server unless the last successful fetch is younger than cacheExpiration (zero:
    // always ask). Fails with RemoteConfigError; Info() tells the outcome either way.
    Task<Unit> FetchAsync(std::chrono::seconds cacheExpiration);
    // Completes with true when fetched values were applied, false when there was nothing new.
    Task<bool> ActivateAsync();
    ConfigInfo Info() const;

    std::string GetString(const std::string& key) const;
    // "1", "true", "t", "yes", "y", "on" (any case) read as true; anything else, or absent, false.
    bool GetBool(const std::string& key) const;

private:
    void EnsureLoaded() const;

    std::shared_ptr<ClientContext> context;
    mutable std::mutex mutex;
    ConfigInfo info;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess;
    std::optional<IBackendConnection::ConfigValues> fetched;   // not yet activated
    mutable std::optional<IBackendConnection::ConfigValues> active;
};

} // namespace platform::backend
