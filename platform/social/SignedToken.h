#pragma once

#include "platform/social/TokenStatus.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace platform::social {

// Seconds since the Unix epoch; injectable so tests can age a token.
using UnixClock = std::function<std::int64_t()>;
std::int64_t SystemUnixSeconds();

// A compact signed token: base64url(header) "." base64url(claims) "." base64url(HMAC-SHA256),
// the header fixed to {"alg":"HS256","typ":"JWT"}. Claims must carry "iss" and "exp".
class SignedToken {
public:
    struct Verification {
        TokenStatus status = TokenStatus::Malformed;
        nlohmann::json claims;   // set only when status is Valid
    };

    static std::string Issue(const nlohmann::json& claims, const std::string& key);
    // Checks shape, header, signature (constant time), issuer and expiry (exp > now), in that order.
    static Verification Verify(const std::string& token, const std::string& key, const std::string& issuer,
                               std::int64_t now);
};

} // namespace platform::social
