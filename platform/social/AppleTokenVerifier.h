#pragma once

#include "platform/social/AppleClaims.h"
#include "platform/social/SignedToken.h"
#include "platform/social/TokenStatus.h"

#include <filesystem>
#include <string>

namespace platform::social {

// The backend's check of an Apple identity token: signature, issuer, expiry and that the nonce
// claim equals the SHA-256 (hex) of the raw nonce the client kept.
class AppleTokenVerifier {
public:
    struct Verification {
        TokenStatus status = TokenStatus::Malformed;
        AppleClaims claims;   // set only when Valid
    };

    explicit AppleTokenVerifier(const std::filesystem::path& folder, UnixClock clock = SystemUnixSeconds);
    Verification Verify(const std::string& identityToken, const std::string& rawNonce) const;

private:
    UnixClock clock;
    std::string key;
};

} // namespace platform::social
