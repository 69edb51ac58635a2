/*
 * Checks an identity token in stages, the first failure deciding the status: SignedToken::Verify,
 * then the shape of the claims, then the nonce. The claims are copied out only after all of these
 * pass. The key is loaded once, at construction, under the provider's key name.
 */
#include "platform/social/AppleTokenVerifier.h"

#include "platform/social/Crypto.h"
#include "platform/social/LocalAppleProvider.h"
#include "platform/social/Nonce.h"
#include "platform/social/SigningKey.h"

namespace platform::social {

AppleTokenVerifier::AppleTokenVerifier(const std::filesystem::path& folder, UnixClock clock)
    : clock(std::move(clock)), key(SigningKey::LoadOrCreate(folder, LocalAppleProvider::KEY_NAME)) {}

AppleTokenVerifier::Verification AppleTokenVerifier::Verify(const std::string& identityToken,
                                                           const std::string& rawNonce) const {
    Verification result;
    auto token = SignedToken::Verify(identityToken, key, LocalAppleProvider::ISSUER, clock());
    result.status = token.status;
    if (token.status != TokenStatus::Valid) return result;
    const auto& claims = token.claims;
    if (!claims.contains("sub") || !claims["sub"].is_string() || claims["sub"].get<std::string>().empty()
        || !claims.contains("nonce") || !claims["nonce"].is_string()) {
        result.status = TokenStatus::Malformed;
        return result;
    }
    // An empty raw nonce is refused outright, so a token carrying the hash of an empty string
    // cannot match it.
    if (rawNonce.empty()
        || !Crypto::ConstantTimeEquals(claims["nonce"].get<std::string>(), Nonce::Sha256FromRawNonce(rawNonce))) {
        result.status = TokenStatus::WrongNonce;
        return result;
    }
    result.claims.sub = claims["sub"].get<std::string>();
    // The address is optional: if missing or not a string it stays empty and the token is still
    // Valid.
    if (claims.contains("email") && claims["email"].is_string()) result.claims.email = claims["email"];
    return result;
}

} // namespace platform::social
