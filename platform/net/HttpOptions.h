#pragma once

#include <cstddef>

namespace platform::net {

// Limits of one HTTP GET. URLs come from backend content, so nothing is unbounded.
struct HttpOptions {
    std::size_t maxBytes = 16u * 1024 * 1024;
    long connectTimeoutSeconds = 15;
    long totalTimeoutSeconds = 60;
    long maxRedirects = 5;
};

} // namespace platform::net
