/*
 * Checks a Facebook access token and turns its claims into a profile. The key is loaded under the
 * name LocalFacebookProvider signs with, so both must be given the same folder.
 */
#include "platform/social/FacebookTokenVerifier.h"

#include "platform/social/LocalFacebookProvider.h"
#include "platform/social/SigningKey.h"

namespace platform::social {

FacebookTokenVerifier::FacebookTokenVerifier(const std::filesystem::path& folder, UnixClock clock)
    : clock(std::move(clock)), key(SigningKey::LoadOrCreate(folder, LocalFacebookProvider::KEY_NAME)) {}

FacebookTokenVerifier::Verification FacebookTokenVerifier::Verify(const std::string& accessToken) const {
    Verification result;
    auto token = SignedToken::Verify(accessToken, key, LocalFacebookProvider::ISSUER, clock());
    result.status = token.status;
    if (token.status != TokenStatus::Valid) return result;
    const auto& claims = token.claims;
    // The contains test comes first because operator[] on const JSON needs an existing key. An
    // absent or non-string claim, such as a withheld e-mail address, reads as empty.
    auto text = [&](const char* name) {
        return claims.contains(name) && claims[name].is_string() ? claims[name].get<std::string>() : std::string();
    };
    result.profile = {text("sub"), text("first_name"), text("last_name"), text("email")};
    // A signed token without a usable sub identifies nobody, so it is reported as Malformed.
    if (result.profile.id.empty()) result.status = TokenStatus::Malformed;
    return result;
}

} // namespace platform::social
