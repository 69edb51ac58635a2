#pragma once

#include <vector>

namespace platform::net {

// A response body, a cached entry or a zip archive held in memory.
using Bytes = std::vector<unsigned char>;

} // namespace platform::net
