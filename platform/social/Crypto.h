#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::social {

// The few OpenSSL primitives the sign-in stand-ins and the backend share. Byte strings travel
// as std::string. Every function throws std::runtime_error when OpenSSL fails.
class Crypto {
public:
    // From OpenSSL's cryptographically secure generator.
    static std::string RandomBytes(std::size_t count);
    static std::string Sha256(std::string_view data);
    static std::string Sha256Hex(std::string_view data);   // 64 lower-case hex digits
    static std::string HmacSha256(std::string_view key, std::string_view data);
    static std::string Hex(std::string_view bytes);
    // Unpadded URL-safe base64, as signed tokens use it. Decode returns false on any bad input.
    static std::string Base64UrlEncode(std::string_view bytes);
    static bool Base64UrlDecode(std::string_view text, std::string& bytes);
    // Compares in time independent of where the inputs differ (lengths may leak).
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
};

} // namespace platform::social
