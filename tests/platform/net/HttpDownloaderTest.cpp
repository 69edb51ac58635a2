/*
 * Checks which URLs, statuses and body sizes HttpDownloader::Get accepts, against a loopback
 * server with prepared answers. A success returns the body's bytes, and a refusal is expected as a
 * DownloadError, whether it comes from the scheme, the status, a redirect or the size cap.
 * Url::IsHttp is tested beside it because both must agree on the scheme.
 */
#include "LoopbackHttpServer.h"
#include "platform/net/DownloadError.h"
#include "platform/net/HttpDownloader.h"
#include "platform/net/Url.h"

#include <gtest/gtest.h>

using platform::net::Bytes;
using platform::net::DownloadError;
using platform::net::HttpDownloader;

namespace {

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(HttpDownloaderTest, SucceedsOn200And304AndFailsWithTheRequestsErrorOtherwise) {
    LoopbackHttpServer server;
    server.Set("/ok.png", 200, "body-200");
    server.Set("/same.png", 304, "body-304");
    server.Set("/gone.png", 410, "gone");
    EXPECT_EQ(Text(HttpDownloader::Get(server.Url("/ok.png"))), "body-200");
    // 304 is a success; HTTP gives it no body, so there are no bytes (a picture fetch then fails to decode).
    EXPECT_EQ(Text(HttpDownloader::Get(server.Url("/same.png"))), "");
    try {
        HttpDownloader::Get(server.Url("/gone.png"));
        FAIL() << "410 was taken for success";
    } catch (const DownloadError& error) {
        // The status has to appear in the error's text, since the text is what callers can show or
        // log.
        EXPECT_NE(std::string(error.what()).find("410"), std::string::npos) << error.what();
    }
    EXPECT_THROW(HttpDownloader::Get(server.Url("/missing.png")), DownloadError);
}

TEST(HttpDownloaderTest, OnlyHttpAndHttpsAreFetchedAlsoAfterARedirect) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x.png", "gopher://127.0.0.1/", "javascript:alert(1)",
                            "data:image/png;base64,AAAA", "not a url", "", "/relative/x.png"}) {
        EXPECT_THROW(HttpDownloader::Get(url), DownloadError) << url;
        EXPECT_FALSE(platform::net::Url::IsHttp(url)) << url;
    }
    LoopbackHttpServer server;
    // The first URL is plain HTTP and passes the scheme check, so the redirect target needs a
    // check of its own; without it the client could be led to a local file.
    server.Set("/to-file", 302, "", "Location: file:///etc/passwd\r\n");
    EXPECT_THROW(HttpDownloader::Get(server.Url("/to-file")), DownloadError);
    // Schemes compare without regard to case.
    EXPECT_TRUE(platform::net::Url::IsHttp("HTTPS://Example.com/a.png"));
}

TEST(HttpDownloaderTest, ABodyOverTheCapIsRefused) {
    LoopbackHttpServer server;
    server.Set("/big.png", 200, std::string(10000, 'x'));
    platform::net::HttpOptions options;
    options.maxBytes = 4096;
    EXPECT_THROW(HttpDownloader::Get(server.Url("/big.png"), options), DownloadError);
    // The cap is inclusive: 10000 bytes fail against 4096 but pass against exactly 10000.
    options.maxBytes = 10000;
    EXPECT_EQ(HttpDownloader::Get(server.Url("/big.png"), options).size(), 10000u);
}

} // namespace
