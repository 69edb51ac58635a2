#pragma once

#include <string>

namespace foundation {

// The nonce of Apple sign-in.
class GenerateRandom {
public:
    // length characters, each uniform over the 64 symbols of ALPHABET (no capital W), from the
    // cryptographic random source in batches of 16 bytes (bytes of 64 or more are skipped).
    // std::invalid_argument "Expected nonce to have positive length" for length <= 0.
    static std::string GenerateRandomString(int length);
    // The SHA-256 of rawNonce's UTF-8 bytes as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

    static constexpr const char* ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
};

} // namespace foundation
