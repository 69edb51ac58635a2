/*
 * Serves assets from a root folder by turning keys into files. Load and GetDownloadSize resolve
 * the key on a pool of one worker, and a key that matches nothing ends as an exception thrown
 * inside the job. Instantiate does not look in the folder: it posts to the current runtime's
 * dispatcher and takes its template from ResourceFolder. The cache methods share one path, worked
 * out anew at each call.
 */
#include "foundation/resources/FolderAssetCatalogue.h"

#include "foundation/resources/ResourceFolder.h"
#include "platform/backend/TaskCompletionSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace foundation {

namespace fs = std::filesystem;
using platform::backend::Task;
using platform::backend::TaskCompletionSource;
using platform::runtime::Handle;
using platform::runtime::SceneObject;

namespace {

const char* const EXTENSIONS[] = {".json", ".txt", ".png"};

// A key stays inside the folder: relative, and no part climbs out.
bool IsSafeKey(const std::string& key) {
    // File system calls stop at a null character, so a key containing one would name a different
    // file from the text checked here.
    if (key.empty() || key.find('\0') != std::string::npos) {
        return false;
    }
    fs::path path(key);
    // Joining a rooted path with / discards the base: root / "/x" is just "/x".
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// The error_code overload makes a missing or unreachable path come out as false instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

FolderAssetCatalogue::FolderAssetCatalogue(fs::path root, fs::path cacheFolder)
    : root(std::move(root)), cacheFolder(std::move(cacheFolder)),
      pool(std::make_unique<platform::backend::WorkerPool>(1)) {}

// Members are destroyed in reverse order, so pool goes before root, which its jobs read through
// this.
FolderAssetCatalogue::~FolderAssetCatalogue() = default;

fs::path FolderAssetCatalogue::Resolve(const std::string& key) const {
    if (!IsSafeKey(key)) {
        return {};
    }
    // The text folder wins over the root, and the key as written wins over an added extension. For
    // "a" the order is text/a, text/a.json, text/a.txt, text/a.png, then the same four names under
    // the root.
    for (const fs::path& base : {root / TEXT_FOLDER, root}) {
        fs::path exact = base / key;
        if (IsFile(exact)) {
            return exact;
        }
        for (const char* extension : EXTENSIONS) {
            // The extension is appended, not substituted: "a.b" is tried as "a.b.json".
            fs::path candidate = base / (key + extension);
            if (IsFile(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

Task<AssetData> FolderAssetCatalogue::Load(const std::string& key) {
    // The job gets its own copy of key, since it may run after the caller's string is gone.
    return Task<AssetData>::Run(*pool, [this, key] {
        fs::path file = Resolve(key);
        if (file.empty()) {
            throw std::runtime_error("InvalidKeyException: no asset under the key \"" + key + "\"");
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            throw std::runtime_error("Asset \"" + key + "\" could not be read from " + file.string());
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            throw std::runtime_error("Asset \"" + key + "\" could not be read from " + file.string());
        }
        return AssetData{key, file, std::move(bytes)};
    });
}

Task<int64_t> FolderAssetCatalogue::GetDownloadSize(const std::string& key) {
    return Task<int64_t>::Run(*pool, [this, key]() -> int64_t {
        // A registered template counts as well as a file, because Instantiate accepts keys that
        // have no file.
        if (Resolve(key).empty() && !ResourceFolder::Instance().Contains(key)) {
            throw std::runtime_error("InvalidKeyException: no asset under the key \"" + key + "\"");
        }
        return 0;
    });
}

Task<Handle<SceneObject>> FolderAssetCatalogue::Instantiate(const std::string& key) {
    TaskCompletionSource<Handle<SceneObject>> source(*pool);
    auto* runtime = platform::runtime::Runtime::Current();
    if (!runtime) {
        // Without a runtime there is no dispatcher to post to, so the caller gets a faulted task
        // instead of an exception.
        source.SetError(std::make_exception_ptr(std::logic_error("No runtime to create \"" + key + "\" in")));
        return source.GetTask();
    }
    // Scene objects are made on the main thread, in the next dispatcher drain.
    runtime->GetDispatcher().Post([source, key]() mutable {
        // Whatever is thrown here must reach source, or the task already handed out would never
        // complete.
        try {
            auto objectTemplate = ResourceFolder::Instance().Find<SceneObject>(key);
            if (!objectTemplate) {
                throw std::runtime_error("InvalidKeyException: no template under the key \"" + key + "\"");
            }
            source.SetResult(Handle<SceneObject>(objectTemplate.Instantiate(nullptr)));
        } catch (...) {
            source.SetCurrentException();
        }
    });
    return source.GetTask();
}

std::string FolderAssetCatalogue::CurrentCachePath() const {
    if (!cacheFolder.empty()) {
        return cacheFolder.string();
    }
    auto* runtime = platform::runtime::Runtime::Current();
    return runtime ? (fs::path(runtime->App().DataFolder()) / CACHE_FOLDER).string() : std::string();
}

std::vector<std::string> FolderAssetCatalogue::CachePaths() const {
    std::string current = CurrentCachePath();
    return current.empty() ? std::vector<std::string>{} : std::vector<std::string>{current};
}

bool FolderAssetCatalogue::ClearCache() {
    std::string current = CurrentCachePath();
    if (current.empty()) {
        return false;
    }
    std::error_code error;
    // A missing folder is no error for remove_all, so clearing a cache that was never created
    // succeeds.
    fs::remove_all(current, error);
    if (error) {
        platform::runtime::Log::Error("The asset cache " + current + " could not be cleared: " + error.message());
        return false;
    }
    return true;
}

} // namespace foundation
