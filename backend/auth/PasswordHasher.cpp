/*
 * Derives a salted key from a password and packs scheme, cost, salt and key into one string, which
 * Verify takes apart to repeat the derivation with the same settings.
 */
#include "backend/auth/PasswordHasher.h"

#include "platform/social/Crypto.h"

#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>

namespace backend::auth {

using platform::social::Crypto;

namespace {

constexpr const char* SCHEME = "pbkdf2-sha256";
constexpr int KEY_LENGTH = 32;
constexpr int SALT_LENGTH = 16;

// Deterministic for equal inputs, which Verify depends on. An OpenSSL failure throws, so a
// zero-filled key is never returned as a result.
std::string Derive(const std::string& password, const std::string& salt, int iterations) {
    std::string key(KEY_LENGTH, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                          EVP_sha256(), KEY_LENGTH, reinterpret_cast<unsigned char*>(key.data()))
        != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return key;
}

} // namespace

std::string PasswordHasher::Hash(const std::string& password) {
    std::string salt = Crypto::RandomBytes(SALT_LENGTH);
    return std::string(SCHEME) + "$" + std::to_string(ITERATIONS) + "$" + Crypto::Base64UrlEncode(salt) + "$"
           + Crypto::Base64UrlEncode(Derive(password, salt, ITERATIONS));
}

bool PasswordHasher::Verify(const std::string& password, const std::string& encoded) {
    std::string_view text = encoded;
    // Cuts the next part off the front of text and reports whether it was non-empty; after the
    // last dollar sign text becomes empty.
    auto next = [&text](std::string_view& part) {
        auto dollar = text.find('$');
        part = text.substr(0, dollar);
        text = dollar == std::string_view::npos ? std::string_view() : text.substr(dollar + 1);
        return !part.empty();
    };
    std::string_view scheme, iterationsText, saltText, keyText;
    if (!next(scheme) || !next(iterationsText) || !next(saltText) || !next(keyText) || !text.empty()) return false;
    if (scheme != SCHEME) return false;
    int iterations = 0;
    auto [end, error] = std::from_chars(iterationsText.data(), iterationsText.data() + iterationsText.size(), iterations);
    // Comparing end with the text's end refuses trailing characters, so "210000x" fails although
    // its digits parse.
    if (error != std::errc() || end != iterationsText.data() + iterationsText.size() || iterations < MIN_ITERATIONS) {
        return false;
    }
    std::string salt, key;
    if (!Crypto::Base64UrlDecode(saltText, salt) || !Crypto::Base64UrlDecode(keyText, key) || key.size() != KEY_LENGTH) {
        return false;
    }
    // Uses the iteration count from the stored string, so a hash made with 150000 still verifies
    // while new ones use 210000.
    return Crypto::ConstantTimeEquals(Derive(password, salt, iterations), key);
}

} // namespace backend::auth
