/*
 * Runs the resource manager against a real folder of assets, behind a catalogue that counts loads
 * and can fail its size query. The fixture writes the files, installs that catalogue in the shared
 * holder and puts the previous one back at the end. Templates load directly by path, while assets
 * and root copies arrive through streams, which the tests step by hand or pass to Await.
 */
#include "UiSceneFixture.h"
#include "foundation/dialogs/AlertDialogView.h"
#include "foundation/dialogs/ToastView.h"
#include "foundation/resources/AssetCatalogue.h"
#include "foundation/resources/FolderAssetCatalogue.h"
#include "foundation/resources/ResourceManager.h"
#include "platform/backend/TaskCompletionSource.h"
#include "platform/backend/WorkerPool.h"

#include <atomic>
#include <fstream>

using foundation::AssetCatalogue;
using foundation::AssetData;
using foundation::FolderAssetCatalogue;
using foundation::IAssetCatalogue;
using foundation::ResourceManager;
using foundation::SpriteAsset;
using foundation::TextAsset;
using platform::backend::Task;
using platform::runtime::LogLevel;

namespace {

// The assets folder's catalogue, counting loads, whose size query can be made to fail.
class CountingCatalogue : public FolderAssetCatalogue {
public:
    using FolderAssetCatalogue::FolderAssetCatalogue;

    Task<AssetData> Load(const std::string& key) override {
        // Counted before delegating, so a load that fails counts as well.
        ++loads;
        return FolderAssetCatalogue::Load(key);
    }
    Task<int64_t> GetDownloadSize(const std::string& key) override {
        if (failSize) {
            // Gives back a failed task instead of throwing, so the error reaches the caller the
            // way a failed query would.
            return Task<int64_t>::FromError(pool, std::make_exception_ptr(std::runtime_error("offline")));
        }
        return FolderAssetCatalogue::GetDownloadSize(key);
    }

    std::atomic<int> loads{0};
    bool failSize = false;
    platform::backend::WorkerPool pool{1};
};

class ResourceManagerTest : public UiSceneFixture {
protected:
    ResourceManagerTest() {
        std::filesystem::create_directories(data.path / "assets" / "text");
        // The tests ask for this file by its bare name, without folder or extension, but for
        // mood.png with its extension.
        std::ofstream(data.path / "assets" / "text" / "diary_note_cell_list.json") << R"([{"name":"เรียน"}])";
        std::ofstream(data.path / "assets" / "mood.png") << "png";
        auto fake = std::make_unique<CountingCatalogue>(data.path / "assets", data.path / "cache");
        // Install takes over ownership, so the plain pointer is fetched before the move. It is
        // valid only while this catalogue stays installed.
        catalogue = fake.get();
        previous = AssetCatalogue::Instance().Install(std::move(fake));
    }
    // Later tests would otherwise go on reading from the folder of this one.
    ~ResourceManagerTest() override { AssetCatalogue::Instance().Install(std::move(previous)); }

    CountingCatalogue* catalogue = nullptr;
    std::unique_ptr<IAssetCatalogue> previous;
    // Template loads and the size line are checked against the log.
    LogCapture log;
};

TEST_F(ResourceManagerTest, TemplatesLoadByPathAndAMissingPathIsNull) {
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_TRUE(resources.Load<foundation::AlertDialogView>("AlertDialog"));
    EXPECT_TRUE(resources.Load<foundation::ToastView>("Toast"));
    // A missing path does not throw here: the result tests false, and only Instantiate turns it
    // into a logic_error.
    auto missing = resources.Load<foundation::ToastView>("NoSuchTemplate");
    EXPECT_FALSE(missing);
    EXPECT_THROW(missing.Instantiate(&MasterCanvas()), std::logic_error);
    // The wrong root type fails at the copy, which is removed again.
    auto wrong = resources.Load<foundation::ToastView>("AlertDialog");
    size_t before = MasterCanvas().ChildCount();
    EXPECT_THROW(wrong.Instantiate(&MasterCanvas()), std::runtime_error);
    // Gives the removal of the failed copy a step to take effect before the children are counted
    // again.
    runtime.Step();
    EXPECT_EQ(MasterCanvas().ChildCount(), before);
}

TEST_F(ResourceManagerTest, ATextAssetArrivesOnTheMainThreadAndEveryLoadAsksAgain) {
    auto stream = ResourceManager::Instance().LoadObservable<TextAsset>("diary_note_cell_list");
    EXPECT_EQ(catalogue->loads, 0) << "nothing is loaded before the stream is subscribed";
    bool onMain = false;
    std::optional<TextAsset> value;
    bool done = false;
    stream.Subscribe([&](const TextAsset& asset) {
        value = asset;
        onMain = runtime.IsMainThread();
    }, {}, [&] { done = true; });
    // Stepped by hand because the thread of the callback matters here. The limit of 500 rounds,
    // each with a pause of 1 ms, turns a lost result into a failed assertion instead of a hang.
    for (int i = 0; i < 500 && !done; ++i) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(value);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(value->text, R"([{"name":"เรียน"}])");
    auto again = Await(ResourceManager::Instance().LoadObservable<TextAsset>("diary_note_cell_list"));
    EXPECT_TRUE(again.value);
    // One load for the stream stepped by hand and one for the Await; a cached text would have left
    // the count at 1.
    EXPECT_EQ(catalogue->loads, 2);

    auto sprite = Await(ResourceManager::Instance().LoadObservable<SpriteAsset>("mood.png"));
    ASSERT_TRUE(sprite.value);
    // The fixture wrote three letters, not a real image, so this load can only succeed because the
    // asset carries a path and no pixels are decoded.
    EXPECT_EQ(sprite.value->path, (data.path / "assets" / "mood.png").string());
}

TEST_F(ResourceManagerTest, AFailedSizeQueryIsLoggedEvenWhenTheLoadSucceeds) {
    catalogue->failSize = true;
    auto loaded = Await(ResourceManager::Instance().LoadObservable<TextAsset>("diary_note_cell_list"));
    EXPECT_TRUE(loaded.value);
    // The size query is separate from the load and may finish after it, so the log is polled for
    // up to 200 rounds.
    for (int i = 0; i < 200 && log.Count("Get Download size failed") == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(log.HasExactly("Get Download size failed because of error: offline", LogLevel::Error));
}

TEST_F(ResourceManagerTest, AMissingOrEscapingKeyEndsTheStreamWithTheCataloguesError) {
    // One key that matches no file, one that climbs out of the folder and one absolute path; all
    // three must end in an error without a value.
    for (const char* key : {"no_such_list", "../outside", "/etc/passwd"}) {
        auto loaded = Await(ResourceManager::Instance().LoadObservable<TextAsset>(key));
        EXPECT_FALSE(loaded.value) << key;
        EXPECT_TRUE(loaded.error) << key;
    }
    // The climbing key already fails when the path is resolved, which gives an empty path and not
    // one outside the folder.
    EXPECT_TRUE(catalogue->Resolve("../outside").empty());
}

TEST_F(ResourceManagerTest, InstantiateMakesARootCopyOnTheMainThread) {
    auto created = Await(ResourceManager::Instance().InstantiateObservable("Toast"));
    ASSERT_TRUE(created.value);
    // The stream yields a handle, not the object itself, so it must be alive before Get() is
    // dereferenced.
    ASSERT_TRUE(created.value->IsAlive());
    EXPECT_EQ(created.value->Get()->Parent(), nullptr);
    EXPECT_NE(created.value->Get()->GetComponent<foundation::ToastView>(), nullptr);
}

TEST_F(ResourceManagerTest, CheckCacheLogsTheCachePaths) {
    ResourceManager::Instance().CheckCache();
    std::string cache = (data.path / "cache").string();
    EXPECT_TRUE(log.HasExactly("Current cache: " + cache, LogLevel::Info));
    EXPECT_TRUE(log.HasExactly("Cache path: " + cache, LogLevel::Info));
    // Made first, because the check after ClearCache would pass for a folder that never existed.
    std::filesystem::create_directories(cache);
    ResourceManager::Instance().ClearCache();
    EXPECT_FALSE(std::filesystem::exists(cache));
}

} // namespace
