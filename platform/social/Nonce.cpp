#include "platform/social/Nonce.h"

#include "platform/social/Crypto.h"

#include <stdexcept>

namespace platform::social {

std::string Nonce::GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    int missing = length;
    while (missing > 0) {
        // Bytes of 64 or more are skipped rather than folded, so every symbol stays equally likely.
        for (unsigned char byte : Crypto::RandomBytes(16)) {
            if (missing == 0) break;
            if (byte < 64) {
                result.push_back(ALPHABET[byte]);
                --missing;
            }
        }
    }
    return result;
}

std::string Nonce::Sha256FromRawNonce(const std::string& rawNonce) { return Crypto::Sha256Hex(rawNonce); }

} // namespace platform::social
