#pragma once

#include "platform/social/FacebookIdentity.h"
#include "platform/social/FacebookLoginResult.h"
#include "platform/social/SignedToken.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::social {

// Stand-in for Facebook Login and the Graph API. A login issues an access token signed with
// the stand-in's key (kept in folder); the token carries the profile the person agreed to share.
// The same person always gets the same numeric id. Thread-safe.
class LocalFacebookProvider {
public:
    static constexpr const char* KEY_NAME = "facebook";
    static constexpr const char* ISSUER = "local-facebook";
    static constexpr const char* ME_REQUEST = "/me?fields=id,first_name,last_name,email";
    static constexpr std::int64_t TOKEN_LIFETIME_SECONDS = 60LL * 24 * 3600;

    explicit LocalFacebookProvider(std::filesystem::path folder, UnixClock clock = SystemUnixSeconds);

    // The e-mail address is shared only when permissions hold "email" and the person shares it.
    FacebookLoginResult Login(const FacebookIdentity& identity, const std::vector<std::string>& permissions);
    // Answers ME_REQUEST with the profile JSON text; throws std::runtime_error with Facebook's
    // error text for another request or a token that fails verification.
    std::string GraphRequest(const std::string& request, const std::string& accessToken) const;

private:
    std::string UserIdFor(const std::string& email) const;

    std::filesystem::path folder;
    UnixClock clock;
    std::string key;
};

} // namespace platform::social
