/*
 * Runs DownloadManager against a loopback HTTP server and a temporary data folder, covering
 * pictures, zip packages and plain file loads. Downloads arrive as streams, so Await runs frames
 * until one ends and hands back its value or its error text. The server's hit counts and the files
 * in the data folder then tell whether a result came from the network or from what was kept.
 */
#include "../platform/net/LoopbackHttpServer.h"
#include "../platform/net/ZipBuilder.h"
#include "../platform/runtime/StreamOutcome.h"
#include "PngBytes.h"
#include "foundation/downloads/DownloadManager.h"
#include "foundation/errors/FileNotFoundException.h"
#include "foundation/errors/UriFormatException.h"
#include "foundation/resources/TextureDecodeError.h"
#include "foundation/text/UriHelper.h"
#include "platform/net/Digest.h"
#include "platform/render/SpriteStore.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using foundation::DownloadManager;
using foundation::ZipFileData;

namespace {

// Copies by range and not as a C string, so zero bytes inside an archive survive.
std::string Text(const platform::net::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class DownloadManagerTest : public ::testing::Test {
protected:
    // The random suffix gives each test its own folder, so cached files from one can't satisfy a
    // download in another.
    DownloadManagerTest() : data(fs::temp_directory_path() / ("download-test-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(data);
        // Set before the manager is asked for, so that its cache and packages land in the
        // temporary folder.
        runtime.App().SetDataFolder(data.string());
        manager = &DownloadManager::Instance();
    }
    ~DownloadManagerTest() override {
        // Gives work still queued two more frames before its files are removed. The members are
        // still alive here, as they are destroyed after this body.
        runtime.Step(2);
        fs::remove_all(data);
    }

    // On failure the value is empty and the text says why. The limit of 1000 frames turns a stream
    // that hangs into a failed test. EXPECT is used because ASSERT can't be used in a function
    // that returns a value.
    template <class T> std::pair<std::optional<T>, std::string> Await(platform::rx::Observable<T> stream) {
        StreamOutcome<T> outcome = RunFramesUntilEnd(runtime, stream, 1000);
        EXPECT_TRUE(outcome.ended);
        return {outcome.value, ErrorText(outcome.error)};
    }

    platform::runtime::Runtime runtime;
    fs::path data;
    DownloadManager* manager = nullptr;
};

TEST_F(DownloadManagerTest, TexturesAreDownloadedOnceAndABodyThatIsNoPictureIsAnError) {
    LoopbackHttpServer server;
    server.Set("/a.png", 200, PngBytes(3, 2));
    // Sent with status 200, so only a look at the content can tell that this is no picture.
    server.Set("/page.png", 200, "<html>Service unavailable</html>");
    auto first = Await(manager->GetTexture(server.Url("/a.png")));
    ASSERT_TRUE(first.first) << first.second;
    EXPECT_EQ((*first.first)->Width(), 3);
    EXPECT_EQ((*first.first)->Height(), 2);
    EXPECT_TRUE(platform::render::SpriteStore::Get((*first.first)->SpriteId()));
    auto second = Await(manager->GetTexture(server.Url("/a.png")));
    ASSERT_TRUE(second.first);
    // Still one request: the second call was answered without the server.
    EXPECT_EQ(server.Hits("/a.png"), 1);

    for (int attempt = 0; attempt < 2; ++attempt) {
        auto blank = Await(manager->GetTexture(server.Url("/page.png")));
        EXPECT_FALSE(blank.first);
        EXPECT_NE(blank.second.find("not a PNG or JPEG"), std::string::npos) << blank.second;
    }
    EXPECT_EQ(server.Hits("/page.png"), 2); // never cached
    // The sprite goes with the last reference.
    uint64_t id = (*first.first)->SpriteId();
    // Both results hold on to the picture, so both have to be released before the store can drop
    // the sprite. The id was copied first because the results can't be asked any more.
    first.first.reset();
    second.first.reset();
    EXPECT_FALSE(platform::render::SpriteStore::Get(id));
}

TEST_F(DownloadManagerTest, ACachedEntryThatIsNoPictureIsDroppedSoTheNextFetchDownloadsAgain) {
    LoopbackHttpServer server;
    server.Set("/kept.png", 200, PngBytes(2, 2));
    const std::string url = server.Url("/kept.png");
    // An entry left by an older version, or damaged on disk.
    const fs::path entry = data / DownloadManager::CACHE_FOLDER_NAME / platform::net::Digest::Sha1Hex(url);
    fs::create_directories(entry.parent_path());
    // The unnamed stream closes at the end of the statement, so the content is on disk before the
    // fetch.
    std::ofstream(entry, std::ios::binary) << "<html>Service unavailable</html>";
    auto damaged = Await(manager->GetTexture(url));
    // The first fetch reports the damage and removes the entry, but does not go to the server.
    // Recovery happens on the next call, which also writes a good entry.
    EXPECT_FALSE(damaged.first);
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(server.Hits("/kept.png"), 0);
    auto again = Await(manager->GetTexture(url));
    ASSERT_TRUE(again.first) << again.second;
    EXPECT_EQ((*again.first)->Width(), 2);
    EXPECT_EQ(server.Hits("/kept.png"), 1);
    EXPECT_TRUE(fs::exists(entry));
}

TEST_F(DownloadManagerTest, OnlyHttpAndHttpsAreFetched) {
    // A real picture exists at this path, so the refusal must come from the scheme and not from a
    // missing or unreadable file.
    fs::path secret = data / "secret.png";
    std::ofstream(secret) << PngBytes(1, 1);
    for (const std::string& url : std::vector<std::string>{"file://" + secret.string(), "ftp://127.0.0.1/a.png", "seed/images/a.png"}) {
        auto result = Await(manager->GetTexture(url));
        EXPECT_FALSE(result.first) << url;
        EXPECT_NE(result.second.find("Only http and https"), std::string::npos) << result.second;
    }
    // Text that is no full URL throws from the call itself, while a wrong scheme is reported
    // through the stream.
    EXPECT_THROW(manager->DownloadZipFile("pack.zip"), foundation::UriFormatException);
    auto zip = Await(manager->DownloadZipFile("file://" + secret.string()));
    EXPECT_FALSE(zip.first);
}

TEST_F(DownloadManagerTest, BundledPicturesAreReadFromTheAssetFolderWithoutTheNetwork) {
    // URLs on this host are answered from the asset folder, although they are written as https.
    const std::string host = std::string("https://") + DownloadManager::LOCAL_ASSET_HOST;
    auto seed = Await(manager->GetTexture(host + "/reward_bubble_tea.png"));
    ASSERT_TRUE(seed.first) << seed.second;
    EXPECT_EQ((*seed.first)->Width(), 512);
    // Two of these try to climb out of the folder, one of them percent-encoded, and one names a
    // file that isn't there. All must fail without trying the network instead.
    for (const char* path : {"/../rewards.json", "/missing.png", "/%2e%2e/rewards.json"}) {
        EXPECT_FALSE(Await(manager->GetTexture(host + path)).first) << path;
    }
    EXPECT_EQ(manager->NetworkFetchCount(), 0);
    // Bundled pictures are already on disk, so they are not copied into the cache.
    EXPECT_FALSE(fs::exists(data / DownloadManager::CACHE_FOLDER_NAME / platform::net::Digest::Sha1Hex(host + "/reward_bubble_tea.png")));
}

TEST_F(DownloadManagerTest, PackagesUnpackOnceIntoTheirFolderInPageOrder) {
    LoopbackHttpServer server;
    // The entries are out of order on purpose, with two files for page 1, one name that climbs out
    // of the folder and one in a subfolder.
    auto archive = ZipBuilder::Build({{"10.png", "ten"}, {"2.png", "two"}, {"page_01.jpg", "one"}, {"1.jpg", "also one"},
                                      {"../escape.png", "out"}, {"sub/3.png", "three"}});
    server.Set("/pack.zip?v=1", 200, Text(archive));
    server.Set("/pack.zip?v=2", 200, Text(archive));
    const std::string url = server.Url("/pack.zip?v=1");
    // The folder is the file name without its query, followed by the MD5 of the whole URL. That is
    // why v=1 and v=2 don't share one: 8 characters of name and 32 hex digits.
    const std::string name = "pack.zip" + DownloadManager::Md5Sum(url);
    EXPECT_EQ(name.size(), 8u + 32u);
    auto first = Await(manager->DownloadZipFile(url));
    ASSERT_TRUE(first.first) << first.second;
    EXPECT_EQ(first.first->fileName, name);
    // Sorted by number, so 10 comes after 3. The two files for page 1 keep their order from the
    // archive, and the climbing name is left out.
    EXPECT_EQ(first.first->fileNameInZipList,
              (std::vector<std::string>{"page_01.jpg", "1.jpg", "2.png", "sub/3.png", "10.png"}));
    EXPECT_FALSE(fs::exists(data / "escape.png"));
    // From the existing folder: only the files directly in it, never the network again.
    auto second = Await(manager->DownloadZipFile(url));
    ASSERT_TRUE(second.first);
    // Four and not five, because sub/3.png is not directly in the folder.
    EXPECT_EQ(second.first->fileNameInZipList.size(), 4u);
    EXPECT_EQ(second.first->fileNameInZipList.back(), "10.png");
    EXPECT_EQ(server.Hits("/pack.zip?v=1"), 1);
    // Another query is another package.
    auto other = Await(manager->DownloadZipFile(server.Url("/pack.zip?v=2")));
    ASSERT_TRUE(other.first);
    EXPECT_NE(other.first->fileName, name);
    // The query is no part of the file name, and a URL that ends in a slash has an empty one.
    EXPECT_EQ(foundation::UriHelper::GetFileName(url), "pack.zip");
    EXPECT_EQ(foundation::UriHelper::GetFileName("https://a.example/p/"), "");
}

TEST_F(DownloadManagerTest, ABrokenPackageIsNeverKept) {
    LoopbackHttpServer server;
    server.Set("/nodigit.zip", 200, Text(ZipBuilder::Build({{"1.png", "one"}, {"cover.png", "no number"}})));
    // Begins with the letters of a zip header but is no archive, so unpacking has to fail and
    // leave no folder.
    server.Set("/garbage.zip", 200, "PK not really");
    server.Set("/empty.zip", 200, Text(ZipBuilder::Build({})));
    // A name without a digit fails the ordering; the unpacked folder stays, as the folder is whole.
    auto nodigit = Await(manager->DownloadZipFile(server.Url("/nodigit.zip")));
    EXPECT_FALSE(nodigit.first);
    EXPECT_NE(nodigit.second.find("not in a correct format"), std::string::npos) << nodigit.second;
    auto garbage = Await(manager->DownloadZipFile(server.Url("/garbage.zip")));
    EXPECT_FALSE(garbage.first);
    EXPECT_FALSE(fs::exists(data / ("garbage.zip" + DownloadManager::Md5Sum(server.Url("/garbage.zip")))));
    // An empty archive gives no pages and no folder; the next call unpacks again from the cache.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto empty = Await(manager->DownloadZipFile(server.Url("/empty.zip")));
        ASSERT_TRUE(empty.first);
        EXPECT_TRUE(empty.first->fileNameInZipList.empty());
    }
    EXPECT_EQ(server.Hits("/empty.zip"), 1);
    EXPECT_EQ(server.Hits("/garbage.zip"), 1);
}

TEST_F(DownloadManagerTest, PageOrderAndFileLoading) {
    // The number inside the name decides: page_01 is 1 and 007 is 7. Equal pages keep their input
    // order, so 1.png stays ahead of page_01.jpg.
    EXPECT_EQ(DownloadManager::SortByPageNumber({"1.png", "10.png", "2.png", "page_01.jpg", "007.png"}),
              (std::vector<std::string>{"1.png", "page_01.jpg", "2.png", "007.png", "10.png"}));
    EXPECT_THROW(DownloadManager::SortByPageNumber({"1.png", "cover.png"}), std::invalid_argument);
    // Page numbers must fit a signed 32-bit integer. 2147483647 is accepted, and one more is
    // refused and does not wrap around.
    EXPECT_THROW(DownloadManager::SortByPageNumber({"2147483648.png"}), std::invalid_argument);
    EXPECT_EQ(DownloadManager::SortByPageNumber({"2147483647.png"}).size(), 1u);
    EXPECT_EQ(DownloadManager::Md5Sum("hello"), "5d41402abc4b2a76b9719d911017c592");
    // Loading a file throws directly instead of using a stream, with separate types for a missing
    // file and one that can't be decoded.
    EXPECT_THROW(manager->LoadTextureFile((data / "none.png").string()), foundation::FileNotFoundException);
    std::ofstream(data / "bad.png") << "nope";
    EXPECT_THROW(manager->LoadTextureFile((data / "bad.png").string()), foundation::TextureDecodeError);
    std::ofstream(data / "ok.png", std::ios::binary) << PngBytes(4, 5);
    EXPECT_EQ(manager->LoadTextureFile((data / "ok.png").string())->Height(), 5);
}

} // namespace
