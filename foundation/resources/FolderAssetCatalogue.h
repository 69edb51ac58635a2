#pragma once

#include "foundation/resources/IAssetCatalogue.h"
#include "platform/backend/WorkerPool.h"

#include <filesystem>
#include <memory>
#include <string>

namespace foundation {

// The catalogue of what ships with the app: the assets folder. A key names a file under it,
// given with its extension ("sprites/mood/happy.png") or without (".json", then ".txt", then
// ".png" are tried: "diary_note_cell_list" finds text/diary_note_cell_list.json or
// diary_note_cell_list.json). Keys that climb out of the folder ("..", absolute paths) are
// refused. Nothing is downloaded, so every size is 0 and the cache is a folder under the app's
// data folder that nothing fills. Templates are the resource folder's.
class FolderAssetCatalogue : public IAssetCatalogue {
public:
    static constexpr const char* TEXT_FOLDER = "text";
    static constexpr const char* CACHE_FOLDER = "asset-cache";

    // cacheFolder empty: <data folder>/asset-cache of the current runtime, asked when needed.
    explicit FolderAssetCatalogue(std::filesystem::path root, std::filesystem::path cacheFolder = {});
    ~FolderAssetCatalogue() override;

    platform::backend::Task<AssetData> Load(const std::string& key) override;
    platform::backend::Task<int64_t> GetDownloadSize(const std::string& key) override;
    platform::backend::Task<platform::runtime::Handle<platform::runtime::SceneObject>>
    Instantiate(const std::string& key) override;

    std::string CurrentCachePath() const override;
    std::vector<std::string> CachePaths() const override;
    bool ClearCache() override;

    // The file a key names, or empty when there is none (or the key is refused).
    std::filesystem::path Resolve(const std::string& key) const;

private:
    std::filesystem::path root;
    std::filesystem::path cacheFolder;
    std::unique_ptr<platform::backend::WorkerPool> pool;
};

} // namespace foundation
