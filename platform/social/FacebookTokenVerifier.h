#pragma once

#include "platform/social/FacebookProfile.h"
#include "platform/social/SignedToken.h"
#include "platform/social/TokenStatus.h"

#include <filesystem>
#include <string>

namespace platform::social {

// The backend's check of a Facebook access token: signature, issuer and expiry. The profile it
// returns comes from the verified token, never from what a client says.
class FacebookTokenVerifier {
public:
    struct Verification {
        TokenStatus status = TokenStatus::Malformed;
        FacebookProfile profile;   // set only when Valid
    };

    explicit FacebookTokenVerifier(const std::filesystem::path& folder, UnixClock clock = SystemUnixSeconds);
    Verification Verify(const std::string& accessToken) const;

private:
    UnixClock clock;
    std::string key;
};

} // namespace platform::social
