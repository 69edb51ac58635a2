#pragma once

#include "platform/backend/Task.h"
#include "platform/backend/Unit.h"

#include <string>

namespace foundation {

// Fetches and activates the remote configuration; reads the active values. No state: the values
// live in the backend client, which keeps activated values across runs.
class RemoteConfigService {
public:
    // Fetches with a cache age of zero (always ask the server); FetchComplete logs the outcome and
    // activates the values of a successful fetch. The returned task ends after the activation.
    platform::backend::Task<platform::backend::Unit> FetchDataAsync();

    // The active value; an absent key reads as "" and as false.
    std::string GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;

private:
    static platform::backend::Task<platform::backend::Unit> FetchComplete(
        const platform::backend::Task<platform::backend::Unit>& fetchTask);
};

} // namespace foundation
