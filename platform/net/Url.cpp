/*
 * Splits a URL with libcurl's parser and copies the parts into plain strings. IsHttp builds on
 * Parse, so text that does not parse is simply not http.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform::net {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A part that is absent comes back as "", the same as an empty one. libcurl allocates the value,
// so it is copied and then freed with curl_free.
std::string Part(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || !value) {
        return "";
    }
    std::string text(value);
    curl_free(value);
    return text;
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle) {
        return std::nullopt;
    }
    // Any scheme may be parsed (the caller decides what it accepts); nothing is guessed.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url;
    url.scheme = Lower(Part(handle.get(), CURLUPART_SCHEME));
    if (url.scheme.empty()) {
        return std::nullopt;
    }
    // Scheme and host ignore case and are lowered for comparison; path and query keep theirs.
    url.host = Lower(Part(handle.get(), CURLUPART_HOST));
    url.path = Part(handle.get(), CURLUPART_PATH);
    url.query = Part(handle.get(), CURLUPART_QUERY);
    return url;
}

bool Url::IsHttp(const std::string& text) {
    std::optional<Url> url = Parse(text);
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

} // namespace platform::net
