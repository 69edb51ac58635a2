/*
 * Runs one libcurl GET and collects the body in memory. Get checks the scheme, sets the limits and
 * blocks in curl_easy_perform, while libcurl hands each piece of the body to Write, which enforces
 * the size cap. The outcome is then judged in order: cap, transfer error, HTTP status.
 */
#include "platform/net/HttpDownloader.h"

#include "platform/net/DownloadError.h"
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::net {

namespace {

// Shared between Get and Write through the CURLOPT_WRITEDATA pointer; it lives on Get's stack for
// the whole transfer.
struct Body {
    Bytes bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// Called by libcurl once per received piece. Returning fewer bytes than were offered makes the
// transfer fail, and tooLarge records why.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t length = size * count;
    if (body->bytes.size() + length > body->maxBytes) {
        body->tooLarge = true;
        return 0; // aborts the transfer
    }
    body->bytes.insert(body->bytes.end(), data, data + length);
    return length;
}

void GlobalInit() {
    // Concurrent first requests wait here until the one initialisation is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

Bytes HttpDownloader::Get(const std::string& url, const HttpOptions& options) {
    if (!Url::IsHttp(url)) {
        throw DownloadError("Only http and https URLs are fetched: " + url);
    }
    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        throw DownloadError("Cannot start a request");
    }
    Body body;
    body.maxBytes = options.maxBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // The scheme check again inside libcurl, for redirects too.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    // Can refuse a body by its announced length; Write still counts what really arrives.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    // Keeps libcurl from using signals for timeouts, which does not suit worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    CURLcode result = curl_easy_perform(handle);
    // Tested before result, since the abort from Write would otherwise be reported as a plain
    // write error.
    if (body.tooLarge) {
        throw DownloadError("Response larger than " + std::to_string(options.maxBytes) + " bytes: " + url);
    }
    if (result != CURLE_OK) {
        // The buffer holds the more detailed text, but libcurl may leave it empty.
        throw DownloadError(errorText[0] ? errorText : curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200 && status != 304) {
        throw DownloadError("HTTP/1.1 " + std::to_string(status));
    }
    // A member is not moved automatically on return, so the explicit move avoids copying the body.
    return std::move(body.bytes);
}

} // namespace platform::net
