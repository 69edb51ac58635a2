/*
 * Moves configuration values through two stages: a fetch puts the server's values in fetched, and
 * activation stores them through the connection and then makes them active, the only stage that
 * reads look at. Fetching and activating run as tasks on the context's worker pool, while reads
 * run on the caller's thread. One non-recursive mutex guards info, lastSuccess, fetched and
 * active. It is released around each connection call, so a slow server or store does not hold up
 * Info().
 */
#include "platform/backend/RemoteConfig.h"

#include "platform/backend/ClientContext.h"
#include "platform/backend/RemoteConfigError.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace platform::backend {

Task<Unit> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    {
        std::lock_guard lock(mutex);
        auto now = std::chrono::steady_clock::now();
        // With cacheExpiration at 60 s and a success 20 s ago, 20 < 60 completes the task without
        // asking the server. Only a success sets lastSuccess, so a failed fetch does not count as
        // fresh. The steady clock keeps the age right when the system clock is changed.
        if (cacheExpiration.count() > 0 && lastSuccess && now - *lastSuccess < cacheExpiration) {
            info.lastFetchStatus = LastFetchStatus::Success;
            return Task<Unit>::FromResult(context->Pool(), Unit{});
        }
        info.lastFetchStatus = LastFetchStatus::Pending;
    }
    // The lambda uses this, so the object must outlive the task; the copied context keeps the
    // client context alive until the call ends.
    return Task<Unit>::Run(context->Pool(), [this, context = context] {
        try {
            auto values = context->Connection().FetchRemoteConfig();
            std::lock_guard lock(mutex);
            fetched = std::move(values);
            lastSuccess = std::chrono::steady_clock::now();
            info.lastFetchStatus = LastFetchStatus::Success;
            info.lastFetchFailureReason = FetchFailureReason::Invalid;
            info.fetchTime = Timestamp::Now();
            return Unit{};
        } catch (const RemoteConfigError& error) {
            std::lock_guard lock(mutex);
            info.lastFetchStatus = LastFetchStatus::Failure;
            if (error.Code() == RemoteConfigError::THROTTLED) {
                info.lastFetchFailureReason = FetchFailureReason::Throttled;
                info.throttledEndTime = error.ThrottledEndTime();
            } else {
                info.lastFetchFailureReason = FetchFailureReason::Error;
            }
            // Rethrown so that the task faults too; recording the failure in info alone would let
            // the task complete as a success.
            throw;
        } catch (...) {
            std::lock_guard lock(mutex);
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = FetchFailureReason::Error;
            throw;
        }
    });
}

Task<bool> RemoteConfig::ActivateAsync() {
    return Task<bool>::Run(context->Pool(), [this, context = context] {
        std::optional<IBackendConnection::ConfigValues> values;
        {
            std::lock_guard lock(mutex);
            values = fetched;
        }
        if (!values) return false;
        // Takes the same mutex, so it is called between the locked blocks. Without it, the first
        // activation of a run would have no stored values to compare with and would report
        // unchanged ones as new.
        EnsureLoaded();
        {
            std::lock_guard lock(mutex);
            if (active && *active == *values) {
                fetched.reset();
                return false;
            }
        }
        // Stored first: a failed store leaves the old values active and the fetched ones pending.
        context->Connection().StoreActivatedRemoteConfig(*values);
        std::lock_guard lock(mutex);
        active = *values;
        // A fetch may have finished during the store; if its values differ they stay pending for
        // the next activation.
        if (fetched == values) fetched.reset();
        return true;
    });
}

ConfigInfo RemoteConfig::Info() const {
    std::lock_guard lock(mutex);
    return info;
}

void RemoteConfig::EnsureLoaded() const {
    {
        std::lock_guard lock(mutex);
        if (active) return;
    }
    IBackendConnection::ConfigValues loaded;
    try {
        loaded = context->Connection().LoadActivatedRemoteConfig();
    } catch (const std::exception& error) {
        std::cerr << "RemoteConfig: loading activated values failed: " << error.what() << '\n';
    }
    // Another thread may have loaded or activated values meanwhile, and those win. After a failed
    // load the empty values become active, so GetString can dereference active and no second load
    // is tried.
    std::lock_guard lock(mutex);
    if (!active) active = std::move(loaded);
}

std::string RemoteConfig::GetString(const std::string& key) const {
    EnsureLoaded();
    std::lock_guard lock(mutex);
    auto it = active->find(key);
    return it == active->end() ? std::string() : it->second;
}

bool RemoteConfig::GetBool(const std::string& key) const {
    std::string text = GetString(key);
    // std::tolower is undefined for negative arguments, so the lambda takes unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

} // namespace platform::backend
