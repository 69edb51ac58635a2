/*
 * Wraps OpenSSL's random, digest and HMAC calls and adds hex and base64url text forms. Digests and
 * MACs come back as raw bytes, which callers turn into text through Hex or Base64UrlEncode.
 * OpenSSL failures become exceptions, whereas bad base64 input is reported by a false return.
 */
#include "platform/social/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace platform::social {

std::string Crypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("secure random source failed");
    }
    return bytes;
}

std::string Crypto::Sha256(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    // The length is passed explicitly because a digest may contain zero bytes, which would cut a C
    // string short.
    return std::string(reinterpret_cast<char*>(digest), length);
}

std::string Crypto::Sha256Hex(std::string_view data) { return Hex(Sha256(data)); }

std::string Crypto::HmacSha256(std::string_view key, std::string_view data) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
             data.size(), mac, &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return std::string(reinterpret_cast<char*>(mac), length);
}

std::string Crypto::Hex(std::string_view bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type keeps the shift within 0..15; a negative char would index before DIGITS.
    // 0xAF becomes "af".
    for (unsigned char byte : bytes) {
        text.push_back(DIGITS[byte >> 4]);
        text.push_back(DIGITS[byte & 0x0f]);
    }
    return text;
}

namespace {
// Each symbol's position here must equal what SymbolValue returns for it, or decoding will not
// reverse encoding.
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int SymbolValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}
} // namespace

std::string Crypto::Base64UrlEncode(std::string_view bytes) {
    std::string text;
    // The exact unpadded length: 1, 2 and 3 bytes give 2, 3 and 4 symbols.
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8)
                     | static_cast<unsigned char>(bytes[i + 2]);
        text += {ALPHABET[(v >> 18) & 63], ALPHABET[(v >> 12) & 63], ALPHABET[(v >> 6) & 63], ALPHABET[v & 63]};
    }
    std::size_t rest = bytes.size() - i;
    // A tail of one byte needs two symbols and a tail of two needs three, with zero bits filling
    // the last: "M" gives "TQ", "Ma" gives "TWE".
    if (rest == 1) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        text += {ALPHABET[(v >> 18) & 63], ALPHABET[(v >> 12) & 63]};
    } else if (rest == 2) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        text += {ALPHABET[(v >> 18) & 63], ALPHABET[(v >> 12) & 63], ALPHABET[(v >> 6) & 63]};
    }
    return text;
}

bool Crypto::Base64UrlDecode(std::string_view text, std::string& bytes) {
    // One symbol left over carries six bits, too few for a byte. This return leaves `bytes`
    // untouched; later failures may leave it partly filled, so callers must not use it after
    // false.
    if (text.size() % 4 == 1) return false;
    bytes.clear();
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value = SymbolValue(c);
        if (value < 0) return false;
        // Old bits may run off the top of the buffer: at most six are still unread before a symbol
        // is added. "TQ" leaves four zero bits and passes, "TR" leaves 0001 and fails.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    // Leftover bits must be zero, so each byte string has exactly one encoding.
    return (buffer & ((1u << bits) - 1)) == 0;
}

bool Crypto::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Two empty inputs are equal without their pointers, which may be null, reaching
    // CRYPTO_memcmp.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace platform::social
