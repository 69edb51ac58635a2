#pragma once

#include "foundation/downloads/ZipFileData.h"
#include "foundation/providers/PersistentSingleton.h"
#include "foundation/resources/Texture.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpOptions.h"
#include "platform/rx/Observable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::backend {
class WorkerPool;
}

namespace foundation {

// Pictures and image packages named by URLs in backend content, through a download cache on
// disk (one download per URL per device). Only http and https URLs are fetched. URLs whose host
// is LOCAL_ASSET_HOST name files that ship with the app (the seed content's pictures): they are
// read from the local asset folder (assets/seed/images unless set), never from the network.
class DownloadManager : public PersistentSingleton<DownloadManager> {
public:
    using TexturePtr = std::shared_ptr<const Texture>;

    static constexpr const char* LOCAL_ASSET_HOST = "assets.kind-companion.invalid";
    static constexpr const char* CACHE_FOLDER_NAME = "download_cache";
    static constexpr const char* LOAD_FILE_NAME = "Load File Name:";
    static constexpr const char* LOAD_FILE_PATH = "Load File path: ";

    DownloadManager();
    ~DownloadManager() override;

    // One texture on the main thread, then completion; a failed download or a body that is not a
    // picture ends the stream with that error (nothing cached; a cached entry that is no picture
    // is removed). Screens show pictures through PictureLoader.
    platform::rx::Observable<TexturePtr> GetTexture(const std::string& url);
    // One ZipFileData, then completion: the package unpacked once into its folder under the data
    // folder, pages in page order. Throws UriFormatException at the call for a URL that is not
    // absolute.
    platform::rx::Observable<ZipFileData> DownloadZipFile(const std::string& url);
    // Throws FileNotFoundException for a missing file, TextureDecodeError for one that is not a
    // picture. Main thread.
    TexturePtr LoadTextureFile(const std::string& path);
    static std::string Md5Sum(const std::string& strToEncrypt);
    // Empties the download cache of the last fetch; nothing before the first.
    void ClearCache();

    // The names ordered by the first run of digits in each (stable). Throws std::invalid_argument
    // for a name without digits or whose number does not fit 32 bits.
    static std::vector<std::string> SortByPageNumber(std::vector<std::string> names);
    // The image files directly in folder (no subfolders), in listing order.
    static std::vector<std::string> ListImageFiles(const std::string& folder);

    // Settings (tests and the app's start).
    const std::string& LocalAssetFolder() const { return localAssetFolder; }
    void SetLocalAssetFolder(std::string folder) { localAssetFolder = std::move(folder); }
    void SetHttpOptions(platform::net::HttpOptions options) { httpOptions = options; }
    // The data folder for packages and the cache; the application's when empty.
    void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }
    std::string DataFolder() const;
    const platform::net::DownloadCache* Cache() const { return cache.get(); }
    // Downloads that went to the network (not the cache, not local assets), for tests.
    int NetworkFetchCount() const;

private:
    // A new cache over the same folder, made the manager's cache.
    const platform::net::DownloadCache& SetUpFetch();
    // The bytes of url, accepted (or refused) on a worker, delivered on the main thread: from the
    // cache or the network, or for LOCAL_ASSET_HOST from the asset folder.
    template <class T>
    platform::rx::Observable<T> Fetch(const std::string& url, std::function<T(const platform::net::Bytes&)> accept);

    std::unique_ptr<platform::net::DownloadCache> cache;
    // Shared so that a queued job can tell the manager has gone (it holds a weak reference).
    std::shared_ptr<platform::backend::WorkerPool> workers;
    std::string localAssetFolder;
    std::string dataFolder;
    platform::net::HttpOptions httpOptions;
    std::shared_ptr<std::atomic<int>> networkFetches;
};

} // namespace foundation
