#pragma once

#include <cstdint>

namespace platform::net {

// Caps of one unpack: packages come from backend URLs, so a small archive must not fill the disk.
struct ZipLimits {
    std::uint64_t maxEntryBytes = 32ull * 1024 * 1024;
    std::uint64_t maxTotalBytes = 128ull * 1024 * 1024;
    std::uint64_t maxEntries = 2000;
};

} // namespace platform::net
