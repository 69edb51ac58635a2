// Pictures shown through the placeholder: a loaded one replaces it, a failed one keeps it and is
// logged once per address.

#include "../platform/net/LoopbackHttpServer.h"
#include "../platform/runtime/StreamOutcome.h"
#include "FoundationFixture.h"
#include "PngBytes.h"
#include "foundation/downloads/PictureLoader.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using foundation::PictureLoader;

namespace {

// Gives each test a runtime, a data folder of its own and one Image to show pictures in. Members
// are destroyed in reverse order, so shown and held go before the runtime, which is declared
// first.
class PictureLoaderTest : public ::testing::Test {
protected:
    // The random number in the folder's name keeps runs at the same time apart. The folder exists
    // and is set as the data folder before a test asks for its first picture.
    PictureLoaderTest() : data(fs::temp_directory_path() / ("picture-test-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(data);
        runtime.App().SetDataFolder(data.string());
        image = &runtime.CreateObject("Picture").AddComponent<platform::ui::Image>();
    }
    ~PictureLoaderTest() override {
        // Frames run while the members are still alive, and the folder is removed only after them.
        runtime.Step(2);
        fs::remove_all(data);
    }
    // Shows url and waits for the end of the load; gives what shown reported.
    std::optional<bool> ShowAndWait(const std::string& url) {
        // Stays empty until the callback runs. An empty result equals neither true nor false, so a
        // load that never reports fails either expectation.
        std::optional<bool> loaded;
        shown = PictureLoader::Instance().Show(url, image, held, [&](bool ok) { loaded = ok; });
        PumpFramesUntil(runtime, [&] { return loaded.has_value(); });
        return loaded;
    }

    platform::runtime::Runtime runtime;
    fs::path data;
    platform::runtime::Handle<platform::ui::Image> image;
    PictureLoader::TexturePtr held;
    platform::rx::Disposable shown;
};

TEST_F(PictureLoaderTest, APictureReplacesThePlaceholderAndAFailureKeepsItLoggedOnce) {
    LoopbackHttpServer server;
    server.Set("/a.png", 200, PngBytes(3, 2));
    server.Set("/page.png", 200, "<html>Service unavailable</html>");
    LogCapture logs;
    const uint64_t placeholder = PictureLoader::Instance().Placeholder()->SpriteId();
    ASSERT_NE(placeholder, 0u);
    EXPECT_EQ(platform::render::SpriteStore::Get(placeholder)->Width(),
              platform::render::SpriteStore::Get(placeholder)->Height()) << "square, as the pictures are";

    EXPECT_EQ(ShowAndWait(server.Url("/a.png")), true);
    // Stops the test here if no texture was handed over, since the next lines dereference held.
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Width(), 3);
    EXPECT_EQ(image->SpriteId(), held->SpriteId());

    // The failing address, twice, and a download that finds no server: the earlier picture never
    // stays, each shows the placeholder, and each address is logged once.
    for (const std::string& url : {server.Url("/page.png"), server.Url("/page.png"), server.Url("/gone.png")}) {
        EXPECT_EQ(ShowAndWait(url), false) << url;
        EXPECT_EQ(image->SpriteId(), placeholder) << url;
    }
    // Three failed loads but two addresses: /page.png is logged at its first failure only,
    // /gone.png once.
    EXPECT_EQ(logs.Count(PictureLoader::FAILURE_LOG, platform::runtime::LogLevel::Error), 2u);
    EXPECT_EQ(logs.Count(server.Url("/page.png"), platform::runtime::LogLevel::Error), 1u);
    EXPECT_EQ(server.Hits("/page.png"), 2) << "a bad body is never kept";
}

TEST_F(PictureLoaderTest, AShowDisposedBeforeTheEndLeavesTheImageAlone) {
    LoopbackHttpServer server;
    server.Set("/a.png", 200, PngBytes(3, 2));
    bool called = false;
    platform::rx::Disposable pending =
        PictureLoader::Instance().Show(server.Url("/a.png"), image, held, [&](bool) { called = true; });
    // Disposed before this test has run a frame for the load.
    pending.Dispose();
    // The request still has to reach the server, or the checks below would pass with nothing ever
    // asked for.
    PumpFramesUntil(runtime, [&] { return server.Hits("/a.png") == 1; });
    // A counted hit does not mean that the answer has arrived. The pause and the frames after it
    // give a late answer its chance to call back wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    runtime.Step(5);
    EXPECT_FALSE(called);
    // The fixture gives the Image no sprite, so the placeholder seen here was put there by Show
    // itself, ahead of the load's end.
    EXPECT_EQ(image->SpriteId(), PictureLoader::Instance().Placeholder()->SpriteId());
}

} // namespace
