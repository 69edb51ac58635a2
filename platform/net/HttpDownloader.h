#pragma once

#include "platform/net/Bytes.h"
#include "platform/net/HttpOptions.h"

#include <string>

namespace platform::net {

// A blocking HTTP GET with libcurl; run it on a worker. Only http and https are fetched, also
// after a redirect. Success is no network error and status 200 or 304 (the body is used as it
// comes); anything else throws DownloadError with the request's error text.
class HttpDownloader {
public:
    static Bytes Get(const std::string& url, const HttpOptions& options = {});
};

} // namespace platform::net
