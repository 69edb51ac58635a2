/*
 * Checks the download cache end to end: real HTTP downloads from a loopback server, entries in a
 * temporary folder and results delivered through a Runtime. The fixture supplies the cache's
 * collaborators as functions: the download, the key for a URL, the file name for a key and a
 * runner that starts a thread for a job. Await turns a fetched stream into a value or an error
 * text, and the server's hit counts show whether the network was used. The digests behind the file
 * names are tested separately at the end.
 */
#include "LoopbackHttpServer.h"
#include "platform/net/Digest.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpDownloader.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/runtime/StreamOutcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using platform::net::Bytes;
using platform::net::DownloadCache;

namespace {

class DownloadCacheTest : public ::testing::Test {
protected:
    DownloadCacheTest()
        : folder(fs::temp_directory_path() / ("cache-test-" + std::to_string(std::random_device{}()))),
          cache(folder.string(), [](const std::string& url) { return platform::net::HttpDownloader::Get(url); },
                [](const std::string& url) { return url; },
                [](const std::string& key) { return platform::net::Digest::Sha1Hex(key); },
                [this](std::function<void()> job) { workers.emplace_back(std::move(job)); }) {}
    // Jobs use the cache and its folder, so every worker is joined before the folder is deleted
    // and the members are destroyed.
    ~DownloadCacheTest() override {
        for (auto& worker : workers) {
            worker.join();
        }
        fs::remove_all(folder);
    }

    // Runs frames until the stream has ended; the value or the error's text.
    template <class T> std::pair<std::optional<T>, std::string> Await(platform::rx::Observable<T> stream) {
        StreamOutcome<T> outcome = RunFramesUntilEnd(runtime, stream, 600);
        EXPECT_TRUE(outcome.ended);
        EXPECT_TRUE(outcome.deliveredOnMain) << "delivered off the main thread";
        return {outcome.value, ErrorText(outcome.error)};
    }

    platform::runtime::Runtime runtime;
    fs::path folder;
    std::vector<std::thread> workers;
    DownloadCache cache;
};

TEST_F(DownloadCacheTest, AMissDownloadsOnceAndAHitReadsTheEntry) {
    LoopbackHttpServer server;
    server.Set("/a.png", 200, "picture");
    const std::string url = server.Url("/a.png");
    EXPECT_FALSE(cache.Contains(url));
    auto first = Await(cache.Fetch(url));
    auto second = Await(cache.Fetch(url));
    ASSERT_TRUE(first.first && second.first);
    EXPECT_EQ(*first.first, Bytes({'p', 'i', 'c', 't', 'u', 'r', 'e'}));
    EXPECT_EQ(*second.first, *first.first);
    // Two fetches and one request prove that the second value came from the stored entry.
    EXPECT_EQ(server.Hits("/a.png"), 1);
    // The fixture's key function returns the URL unchanged, so the file name is the SHA-1 of the
    // URL itself.
    EXPECT_EQ(fs::path(cache.EntryPath(url)).filename().string(), platform::net::Digest::Sha1Hex(url));
}

TEST_F(DownloadCacheTest, ARefusedBodyOrAFailedDownloadIsNotStored) {
    LoopbackHttpServer server;
    server.Set("/page.png", 200, "<html>error</html>");
    const std::string url = server.Url("/page.png");
    // The reader passed to Fetch throws on a body that arrived with status 200. Its error reaches
    // the subscriber and the bytes must not be kept, or later fetches would keep reading a bad
    // entry.
    auto refused = Await(cache.Fetch<int>(url, [](const Bytes&) -> int { throw std::runtime_error("not a picture"); }));
    EXPECT_EQ(refused.second, "not a picture");
    EXPECT_FALSE(cache.Contains(url));
    auto missing = Await(cache.Fetch(server.Url("/missing.png")));
    EXPECT_FALSE(missing.first);
    EXPECT_NE(missing.second.find("404"), std::string::npos);
    auto again = Await(cache.Fetch(url));
    EXPECT_TRUE(again.first);
    // The refused fetch made the first request; a second one shows that the retry went back to the
    // server.
    EXPECT_EQ(server.Hits("/page.png"), 2);
    cache.Clear();
    EXPECT_FALSE(cache.Contains(url));
}

TEST(DigestTest, KnownDigests) {
    EXPECT_EQ(platform::net::Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The input is one Thai letter, three bytes in UTF-8, so the digest has to be taken over bytes
    // and not over characters.
    EXPECT_EQ(platform::net::Digest::Md5Hex("ก"), "d7c4437feb0fbc4911040a0dd26cfc25");
    EXPECT_EQ(platform::net::Digest::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

} // namespace
