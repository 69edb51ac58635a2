/*
 * Fetches remote configuration, activates it and reads its values through FirebaseManager.
 * FetchDataAsync chains FetchComplete, which logs the outcome and activates only when the last
 * fetch status is a success.
 */
#include "foundation/connection/RemoteConfigService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "platform/runtime/Log.h"

#include <chrono>
#include <ctime>

namespace foundation {

using platform::backend::Task;
using platform::backend::Unit;
using platform::runtime::Log;

namespace {
// Uses the device's time zone. localtime_r writes to a local struct and not a shared buffer, and
// the text takes 19 characters, well within 32.
std::string LocalTimeText(platform::backend::Timestamp time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time.ToTimePoint());
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
} // namespace

Task<Unit> RemoteConfigService::FetchDataAsync() {
    platform::backend::RemoteConfig& config = FirebaseManager::Instance().RemoteConfig();
    // The continuation returns a task of its own, so the resulting task also covers activation.
    return config.FetchAsync(std::chrono::seconds(0)).ContinueWith([](const Task<Unit>& fetch) {
        return FetchComplete(fetch);
    });
}

// The task's state only selects a log line here; the status stored in the configuration decides
// what happens next.
Task<Unit> RemoteConfigService::FetchComplete(const Task<Unit>& fetchTask) {
    if (fetchTask.IsCanceled()) {
        Log::Info("Fetch canceled.");
    } else if (fetchTask.IsFaulted()) {
        Log::Info("Fetch encountered an error.");
    } else {
        Log::Info("Fetch completed successfully!");
    }
    platform::backend::RemoteConfig& config = FirebaseManager::Instance().RemoteConfig();
    platform::backend::ConfigInfo info = config.Info();
    switch (info.lastFetchStatus) {
    case platform::backend::LastFetchStatus::Success: {
        // Formatted now and captured by value for the later continuation.
        std::string fetchTime = LocalTimeText(info.fetchTime);
        return config.ActivateAsync().ContinueWith([fetchTime](const Task<bool>& activate) {
            if (activate.IsFaulted() || activate.IsCanceled()) {
                Log::Error("Remote data could not be activated: " +
                           BackendErrorExtension::MessageOf(activate.Error()));
                // A failed activation is logged and still ends in a normal result, so callers
                // cannot detect it from the task.
                return Unit{};
            }
            Log::Info("Remote data loaded and ready (last fetch time " + fetchTime + ").");
            return Unit{};
        });
    }
    case platform::backend::LastFetchStatus::Failure:
        switch (info.lastFetchFailureReason) {
        case platform::backend::FetchFailureReason::Throttled:
            Log::Info("Fetch throttled until " + LocalTimeText(info.throttledEndTime));
            break;
        case platform::backend::FetchFailureReason::Error: Log::Info("Fetch failed for unknown reason"); break;
        case platform::backend::FetchFailureReason::Invalid: break;
        }
        break;
    case platform::backend::LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
    // Failure and pending statuses end here with an already completed task on the fetch task's
    // pool.
    return Task<Unit>::FromResult(fetchTask.Pool(), Unit{});
}

// Requires FirebaseManager::Init to have run, otherwise App() throws std::logic_error; the same
// holds for GetBool.
std::string RemoteConfigService::GetString(const std::string& key) const {
    return FirebaseManager::Instance().RemoteConfig().GetString(key);
}

bool RemoteConfigService::GetBool(const std::string& key) const {
    return FirebaseManager::Instance().RemoteConfig().GetBool(key);
}

} // namespace foundation
