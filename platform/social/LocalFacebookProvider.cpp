/*
 * Issues signed access tokens that carry a person's profile, and answers the profile request from
 * such a token alone. Login writes the claims; GraphRequest has FacebookTokenVerifier check them
 * and turns them back into JSON. No login is stored, so a token works until it expires.
 */
#include "platform/social/LocalFacebookProvider.h"

#include "platform/social/Crypto.h"
#include "platform/social/FacebookTokenVerifier.h"
#include "platform/social/SigningKey.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace platform::social {

LocalFacebookProvider::LocalFacebookProvider(std::filesystem::path folder, UnixClock clock)
    : folder(std::move(folder)), clock(std::move(clock)), key(SigningKey::LoadOrCreate(this->folder, KEY_NAME)) {}

FacebookLoginResult LocalFacebookProvider::Login(const FacebookIdentity& identity,
                                                 const std::vector<std::string>& permissions) {
    const std::int64_t now = clock();
    FacebookLoginResult result;
    result.userId = UserIdFor(identity.email);
    nlohmann::json claims = {{"iss", ISSUER},
                             {"sub", result.userId},
                             {"first_name", identity.firstName},
                             {"last_name", identity.lastName},
                             {"iat", now},
                             {"exp", now + TOKEN_LIFETIME_SECONDS}};
    bool asksEmail = std::find(permissions.begin(), permissions.end(), "email") != permissions.end();
    // The claim is left out, not set empty. The verifier reads it as an empty string, and
    // GraphRequest then omits the email field as well.
    if (asksEmail && identity.sharesEmail) claims["email"] = identity.email;
    result.accessToken = SignedToken::Issue(claims, key);
    return result;
}

std::string LocalFacebookProvider::GraphRequest(const std::string& request, const std::string& accessToken) const {
    // The whole request text must match; the same fields in another order are refused.
    if (request != ME_REQUEST) throw std::runtime_error("Unsupported get request.");
    auto verification = FacebookTokenVerifier(folder, clock).Verify(accessToken);
    if (verification.status != TokenStatus::Valid) throw std::runtime_error("Invalid OAuth access token.");
    nlohmann::json profile = {{"id", verification.profile.id},
                              {"first_name", verification.profile.first_name},
                              {"last_name", verification.profile.last_name}};
    if (!verification.profile.email.empty()) profile["email"] = verification.profile.email;
    return profile.dump();
}

std::string LocalFacebookProvider::UserIdFor(const std::string& email) const {
    std::string normalised = email;
    std::transform(normalised.begin(), normalised.end(), normalised.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Keyed, so ids are stable for this installation but tell nothing about the address.
    std::string mac = Crypto::HmacSha256(key, "facebook-user:" + normalised);
    std::uint64_t number = 0;
    // The first eight MAC bytes form a big-endian number. The cast matters: a negative char would
    // sign-extend and overwrite the higher bytes with ones.
    for (int i = 0; i < 8; ++i) number = (number << 8) | static_cast<unsigned char>(mac[i]);
    // The remainder is 0 to 899999999999999, so the id always has 15 digits and no leading zero.
    // For example, 900000000000005 leaves 5 and gives 100000000000005.
    return std::to_string(100000000000000ULL + number % 900000000000000ULL);
}

} // namespace platform::social
