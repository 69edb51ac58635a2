#pragma once

#include <string>

namespace backend::auth {

// Salted slow password hashes: PBKDF2-HMAC-SHA256, 16 random salt bytes, 32-byte key, encoded as
// "pbkdf2-sha256$<iterations>$<salt b64url>$<key b64url>" so the cost can rise later without
// breaking stored hashes. The password itself is never kept.
class PasswordHasher {
public:
    static constexpr int ITERATIONS = 210000;
    static constexpr int MIN_ITERATIONS = 100000;

    static std::string Hash(const std::string& password);
    // Constant-time comparison of the derived key; false for a malformed or too-cheap hash.
    static bool Verify(const std::string& password, const std::string& encoded);
};

} // namespace backend::auth
