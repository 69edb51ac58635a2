/*
 * Turns data into hex text: both public functions pass their OpenSSL algorithm to one shared
 * helper, which throws when the digest fails.
 */
#include "platform/net/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform::net {

namespace {

std::string HexDigest(const EVP_MD* type, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, type, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    static const char* HEX = "0123456789abcdef";
    std::string text;
    // Two digits per byte: 16 bytes of MD5 give 32 characters, 20 of SHA-1 give 40.
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so 0x3f becomes "3f".
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0xF];
    }
    return text;
}

} // namespace

std::string Digest::Md5Hex(std::string_view data) { return HexDigest(EVP_md5(), data); }

std::string Digest::Sha1Hex(std::string_view data) { return HexDigest(EVP_sha1(), data); }

} // namespace platform::net
