/*
 * Turns URLs into textures or unpacked image packages, reading either a bundled folder or a
 * download cache on disk. Fetch is the shared path: it renews the cache object, checks the URL,
 * then has a worker pass the bytes to an accept function that returns a value or throws. Callers
 * add their last step with Select, once the bytes are accepted. Background jobs hold the pool
 * weakly and share the fetch counter, so neither depends on the manager's lifetime.
 * LoadTextureFile and the listing helpers run directly on the calling thread.
 */
#include "foundation/downloads/DownloadManager.h"

#include "foundation/downloads/ZipFile.h"
#include "foundation/errors/FileNotFoundException.h"
#include "foundation/errors/UriFormatException.h"
#include "foundation/text/UriHelper.h"
#include "platform/backend/WorkerPool.h"
#include "platform/net/Digest.h"
#include "platform/net/DownloadError.h"
#include "platform/net/HttpDownloader.h"
#include "platform/net/Url.h"
#include "platform/net/ZipExtractor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/Factories.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#ifndef APP_ASSETS_DIR
// Must be a string literal when the build defines it, because the constructor joins "/seed/images"
// to it at compile time.
#define APP_ASSETS_DIR "assets"
#endif

namespace foundation {

namespace fs = std::filesystem;
using platform::net::Bytes;
using platform::net::DownloadError;

namespace {

bool IsLocalAsset(const platform::net::Url& url) { return url.Host() == DownloadManager::LOCAL_ASSET_HOST; }

// A file that ships with the app, named by the URL's path under the asset folder: only a
// regular file inside the folder (no "..", no links), no larger than the download cap.
Bytes ReadLocalAsset(const std::string& folder, const std::string& urlPath, std::size_t maxBytes) {
    std::string relative = urlPath;
    // The path has to be relative: joining an absolute one with operator/ would discard the
    // folder. "//a/b.png" becomes "a/b.png", and a path of slashes alone becomes empty.
    relative.erase(0, relative.find_first_not_of('/'));
    if (!platform::net::ZipExtractor::IsSafeEntryName(relative)) {
        throw DownloadError("Not a bundled asset: " + urlPath);
    }
    fs::path path = (fs::path(folder) / relative).lexically_normal();
    std::error_code ec;
    // symlink_status looks at the link itself, so a link in the last position is not a regular
    // file and is reported as missing.
    fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        throw DownloadError("HTTP/1.1 404 Not Found: " + urlPath);
    }
    // Checked before reading, so an oversized file is never loaded into memory. If the size query
    // fails, file_size returns the largest value of its type, which also exceeds any smaller cap.
    if (fs::file_size(path, ec) > maxBytes) {
        throw DownloadError("Response larger than " + std::to_string(maxBytes) + " bytes: " + urlPath);
    }
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw DownloadError("Cannot read bundled asset " + urlPath);
    }
    return bytes;
}

// Reads the first run of digits and ignores later ones: "page12_3.png" gives 12 and "007.png"
// gives 7.
int FirstNumber(const std::string& name) {
    auto start = std::find_if(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (start == name.end()) {
        throw std::invalid_argument("Input string was not in a correct format: \"" + name + "\" has no page number");
    }
    long long value = 0;
    for (auto it = start; it != name.end() && *it >= '0' && *it <= '9'; ++it) {
        value = value * 10 + (*it - '0');
        // Tested after each digit, so value is at most INT_MAX before the next multiplication and
        // the long long cannot overflow, however long the run of digits is.
        if (value > INT_MAX) {
            throw std::invalid_argument("Value was either too large or too small for an Int32: \"" + name + "\"");
        }
    }
    return static_cast<int>(value);
}

} // namespace

DownloadManager::DownloadManager()
    : workers(std::make_shared<platform::backend::WorkerPool>(2)), localAssetFolder(APP_ASSETS_DIR "/seed/images"),
      networkFetches(std::make_shared<std::atomic<int>>(0)) {
    // Entry names are read as UTF-8 by the zip reader (ZipExtractor), flag or no flag.
}

DownloadManager::~DownloadManager() = default;

std::string DownloadManager::DataFolder() const {
    // Resolved on each call, so a changed folder applies to the next fetch or package.
    return dataFolder.empty() ? GetRuntime().App().DataFolder() : dataFolder;
}

int DownloadManager::NetworkFetchCount() const { return networkFetches->load(); }

const platform::net::DownloadCache& DownloadManager::SetUpFetch() {
    // A strong reference here would let the cache's executor keep the pool alive after the manager
    // has gone.
    std::weak_ptr<platform::backend::WorkerPool> pool = workers;
    auto executor = [pool](std::function<void()> job) {
        std::shared_ptr<platform::backend::WorkerPool> live = pool.lock();
        if (!live || !live->Post(std::move(job))) {
            throw DownloadError("The download manager has stopped");
        }
    };
    // The options are copied now, so SetHttpOptions affects the next fetch and not one already set
    // up.
    auto downloader = [options = httpOptions, counter = networkFetches](const std::string& url) {
        // Counted before the request, so failed downloads are included.
        ++*counter;
        return platform::net::HttpDownloader::Get(url, options);
    };
    // Replaces the previous cache object, while the folder and the entries in it carry over. The
    // URL is its own key, and the key is hashed with SHA-1.
    cache = std::make_unique<platform::net::DownloadCache>(
        (fs::path(DataFolder()) / CACHE_FOLDER_NAME).string(), std::move(downloader),
        [](const std::string& url) { return url; },
        [](const std::string& key) { return platform::net::Digest::Sha1Hex(key); }, std::move(executor));
    return *cache;
}

template <class T>
platform::rx::Observable<T> DownloadManager::Fetch(const std::string& url, std::function<T(const Bytes&)> accept) {
    // Runs before the URL is checked, so even a refused URL leaves the manager with a cache.
    const platform::net::DownloadCache& current = SetUpFetch();
    std::optional<platform::net::Url> parsed = platform::net::Url::Parse(url);
    // Bundled URLs pass this test too: the special host does not excuse another scheme. The
    // refusal arrives through the stream, not as an exception at the call.
    if (!parsed || !platform::net::Url::IsHttp(url)) {
        return platform::rx::Throw<T>(DownloadError("Only http and https URLs are fetched: " + url));
    }
    if (!IsLocalAsset(*parsed)) {
        // An entry that is refused now (kept by an older version, or damaged on disk) goes, so
        // the next fetch downloads the body again instead of failing on the same bytes for good.
        return current.Fetch<T>(url, [accept = std::move(accept), entry = current.EntryPath(url)](const Bytes& bytes) {
            try {
                return accept(bytes);
            } catch (...) {
                // A failed removal is ignored so that the caller receives the reason the bytes
                // were refused.
                std::error_code ignored;
                fs::remove(entry, ignored);
                throw;
            }
        });
    }
    // Bundled files are read where they ship, never copied into the cache (they change with the app).
    std::weak_ptr<platform::backend::WorkerPool> pool = workers;
    // accept is still intact here, since it is moved from only on the branch that returned above.
    return platform::rx::FromAsync<T>([pool, folder = localAssetFolder, path = parsed->Path(),
                                       maxBytes = httpOptions.maxBytes, accept](platform::rx::AsyncValueFn<T> onValue,
                                                                                platform::rx::AsyncErrorFn onError) {
               std::shared_ptr<platform::backend::WorkerPool> live = pool.lock();
               auto job = [folder, path, maxBytes, accept, onValue, onError] {
                   // Holds the result beyond the try block without requiring T to have a default
                   // constructor.
                   std::shared_ptr<T> value;
                   try {
                       value = std::make_shared<T>(accept(ReadLocalAsset(folder, path, maxBytes)));
                   } catch (...) {
                       onError(std::current_exception());
                       return;
                   }
                   // Outside the try block, so an exception thrown by a receiver is not also
                   // reported through onError. A job therefore signals either a value or an error,
                   // not both.
                   onValue(std::move(*value));
               };
               // A pool that is gone and one that refuses the job end the same way; without this
               // the subscriber would wait forever.
               if (!live || !live->Post(job)) {
                   onError(std::make_exception_ptr(DownloadError("The download manager has stopped")));
               }
           })
        .ObserveOnMainThread();
}

platform::rx::Observable<DownloadManager::TexturePtr> DownloadManager::GetTexture(const std::string& url) {
    using ImagePtr = std::shared_ptr<const platform::render::Image>;
    // Decoded on the worker before anything is cached: a body that is no picture is an error.
    return Fetch<ImagePtr>(url, [](const Bytes& bytes) { return Texture::DecodeImage(bytes); })
        .Select([](const ImagePtr& image) { return Texture::Create(image); });
}

platform::rx::Observable<ZipFileData> DownloadManager::DownloadZipFile(const std::string& url) {
    // The hash of the whole URL keeps packages apart when different URLs end in the same file
    // name.
    std::string name = UriHelper::GetFileName(url) + Md5Sum(url);
    platform::runtime::Log::Info(std::string(LOAD_FILE_NAME) + name);
    std::string path = (fs::path(DataFolder()) / name).string();
    platform::runtime::Log::Info(std::string(LOAD_FILE_PATH) + path);
    std::error_code ec;
    // An existing folder counts as a complete package, which relies on UnZip leaving nothing
    // behind when it fails. No download takes place then.
    if (fs::is_directory(path, ec)) {
        // Nothing is fetched on this path, but Cache and ClearCache still get a cache to work
        // with.
        SetUpFetch();
        // The folder is listed on subscription, and again for each new subscriber, not when the
        // method is called.
        return platform::rx::Defer<ZipFileData>([name, path] {
            return platform::rx::Return(ZipFileData(name, SortByPageNumber(ListImageFiles(path))));
        });
    }
    // An archive that does not open is refused before it is cached.
    return Fetch<Bytes>(url,
                        [](const Bytes& bytes) {
                            if (!platform::net::ZipExtractor::IsReadable(bytes)) {
                                throw platform::net::ZipError("Cannot read the archive: not a zip file");
                            }
                            return bytes;
                        })
        .Select([name, path](const Bytes& bytes) {
            return ZipFileData(name, SortByPageNumber(ZipFile::UnZip(path, bytes)));
        });
}

DownloadManager::TexturePtr DownloadManager::LoadTextureFile(const std::string& path) {
    std::error_code ec;
    // Without this check a missing file would read as zero bytes and reach the decoder instead of
    // raising FileNotFoundException.
    if (!fs::is_regular_file(path, ec)) {
        throw FileNotFoundException(path);
    }
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Texture::Create(Texture::DecodeImage(bytes));
}

std::string DownloadManager::Md5Sum(const std::string& strToEncrypt) { return platform::net::Digest::Md5Hex(strToEncrypt); }

void DownloadManager::ClearCache() {
    if (cache) {
        cache->Clear();
    }
}

// Numbers are compared as integers, so "10.png", "2.png", "b2.png" become "2.png", "b2.png",
// "10.png"; the two names with 2 keep their order. One name without a usable number fails the
// whole list.
std::vector<std::string> DownloadManager::SortByPageNumber(std::vector<std::string> names) {
    std::vector<std::pair<int, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        // The name is moved only when the pair is built, after FirstNumber has read it.
        keyed.emplace_back(FirstNumber(name), std::move(name));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) {
        sorted.push_back(std::move(entry.second));
    }
    return sorted;
}

std::vector<std::string> DownloadManager::ListImageFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened yields an empty list, because the error code form does not
    // throw here.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code statusError;
        std::string name = entry.path().filename().string();
        // "*.*": every regular file whose name has a dot; links are not followed.
        if (fs::is_regular_file(entry.symlink_status(statusError)) && name.find('.') != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace foundation
