#pragma once

#include <string>

namespace platform::social {

// The nonce of Apple sign-in: the app keeps the raw text and sends Apple its hash, so a token
// captured on the way cannot be replayed with another sign-in.
class Nonce {
public:
    // The 64 symbols a nonce is drawn from (no capital W).
    static constexpr const char* ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

    // length characters, each uniform over ALPHABET, from the secure random source.
    // Throws std::invalid_argument "Expected nonce to have positive length" for length <= 0.
    static std::string GenerateRandomString(int length);
    // Lower-case hex SHA-256 of the raw nonce's bytes: what Apple receives and puts in its token.
    static std::string Sha256FromRawNonce(const std::string& rawNonce);
};

} // namespace platform::social
