#pragma once

#include <string>
#include <string_view>

namespace platform::net {

// Hex digests (lower case, two digits per byte in digest order) with OpenSSL.
class Digest {
public:
    static std::string Md5Hex(std::string_view data);
    static std::string Sha1Hex(std::string_view data);
};

} // namespace platform::net
