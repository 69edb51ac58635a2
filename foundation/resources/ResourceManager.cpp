/*
 * Passes requests on to the installed catalogue, which is looked up again at each call, and logs
 * around them. InstantiateAsync returns the catalogue's own task, while the size query runs beside
 * it and cannot change its outcome.
 */
#include "foundation/resources/ResourceManager.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "platform/runtime/Log.h"

namespace foundation {

using platform::backend::Task;
using platform::runtime::Log;

void ResourceManager::QueryDownloadSize(const std::string& path) {
    Task<int64_t> size = AssetCatalogue::Instance().Get().GetDownloadSize(path);
    size.ContinueWith([](const Task<int64_t>& done) {
        if (!done.IsCompletedSuccessfully()) {
            std::string line = DOWNLOAD_SIZE_FAILED;
            // The 3 is the length of "{0}". The message must contain that mark, since replace
            // throws when find returns npos.
            line.replace(line.find("{0}"), 3, BackendErrorExtension::MessageOf(done.Error()));
            Log::Error(line);
        }
        return 0;
    });
}

Task<ResourceManager::ObjectHandle> ResourceManager::InstantiateAsync(const std::string& path) const {
    Task<ObjectHandle> created = AssetCatalogue::Instance().Get().Instantiate(path);
    QueryDownloadSize(path);
    return created;
}

platform::rx::Observable<ResourceManager::ObjectHandle> ResourceManager::InstantiateObservable(const std::string& path) const {
    // path is copied because the call is made only on subscription, when the caller's string may
    // be gone.
    return ToObservable<ObjectHandle>([path] { return ResourceManager::Instance().InstantiateAsync(path); });
}

void ResourceManager::CheckCache() const {
    IAssetCatalogue& catalogue = AssetCatalogue::Instance().Get();
    Log::Info(std::string(CURRENT_CACHE) + catalogue.CurrentCachePath());
    for (const std::string& path : catalogue.CachePaths()) {
        Log::Info(std::string(CACHE_PATH) + path);
    }
}

void ResourceManager::ClearCache() const {
    AssetCatalogue::Instance().Get().ClearCache();
}

} // namespace foundation
