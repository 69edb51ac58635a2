#pragma once

#include "foundation/resources/AssetData.h"
#include "platform/backend/Task.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace foundation {

// The platform's asset catalogue: assets loaded asynchronously by key. Tasks complete on a
// worker, each with a status (completed or faulted with the failure's error).
class IAssetCatalogue {
public:
    virtual ~IAssetCatalogue() = default;

    virtual platform::backend::Task<AssetData> Load(const std::string& key) = 0;
    // Bytes still to download for the key (0 for what ships with the app).
    virtual platform::backend::Task<int64_t> GetDownloadSize(const std::string& key) = 0;
    // A copy of the catalogue template under key, with no parent, created on the main thread.
    virtual platform::backend::Task<platform::runtime::Handle<platform::runtime::SceneObject>>
    Instantiate(const std::string& key) = 0;

    // The download cache of asset bundles.
    virtual std::string CurrentCachePath() const = 0;
    virtual std::vector<std::string> CachePaths() const = 0;
    virtual bool ClearCache() = 0;
};

} // namespace foundation
