/*
 * Builds and checks three-part tokens of the form header.payload.signature, signed with
 * HMAC-SHA256. Issue signs the encoded header and claims; Verify checks shape, header, signature,
 * issuer and expiry in that order and stops at the first failure. Claims are handed back only with
 * the status Valid.
 */
#include "platform/social/SignedToken.h"

#include "platform/social/Crypto.h"

#include <chrono>

namespace platform::social {

namespace {
// Verify compares this text byte for byte, so even a change of spacing would refuse tokens already
// issued.
const char* const HEADER = R"({"alg":"HS256","typ":"JWT"})";
}

std::int64_t SystemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string SignedToken::Issue(const nlohmann::json& claims, const std::string& key) {
    // The signature covers the encoded text, so Verify can use the received characters and never
    // has to reproduce the JSON.
    std::string signingInput = Crypto::Base64UrlEncode(HEADER) + "." + Crypto::Base64UrlEncode(claims.dump());
    return signingInput + "." + Crypto::Base64UrlEncode(Crypto::HmacSha256(key, signingInput));
}

SignedToken::Verification SignedToken::Verify(const std::string& token, const std::string& key,
                                              const std::string& issuer, std::int64_t now) {
    Verification result;
    const auto firstDot = token.find('.');
    const auto secondDot = firstDot == std::string::npos ? std::string::npos : token.find('.', firstDot + 1);
    // Exactly two dots are required: a.b and a.b.c.d both stop here. For a.b.c the dots are at 1
    // and 3, and the signed part is a.b.
    if (secondDot == std::string::npos || token.find('.', secondDot + 1) != std::string::npos) return result;

    const std::string signingInput = token.substr(0, secondDot);
    std::string header, payload, signature;
    if (!Crypto::Base64UrlDecode(std::string_view(token).substr(0, firstDot), header)
        || !Crypto::Base64UrlDecode(std::string_view(token).substr(firstDot + 1, secondDot - firstDot - 1), payload)
        || !Crypto::Base64UrlDecode(std::string_view(token).substr(secondDot + 1), signature)) {
        return result;
    }
    // Only our one algorithm: a token that names another (or "none") is refused outright.
    if (header != HEADER) return result;
    // Checked before the payload is parsed, so claims are read only from text signed with this
    // key.
    if (!Crypto::ConstantTimeEquals(signature, Crypto::HmacSha256(key, signingInput))) {
        result.status = TokenStatus::BadSignature;
        return result;
    }
    nlohmann::json claims = nlohmann::json::parse(payload, nullptr, false);
    // Unparsable text gives a discarded value, which is not an object. The expiry must be an
    // integer; a string or a fraction is refused.
    if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) return result;
    // A missing issuer counts as a wrong one.
    if (!claims.contains("iss") || claims["iss"] != issuer) {
        result.status = TokenStatus::WrongIssuer;
        return result;
    }
    // The expiry second itself is too late: with exp 1600 the token is valid at 1599 and expired
    // at 1600.
    if (claims["exp"].get<std::int64_t>() <= now) {
        result.status = TokenStatus::Expired;
        return result;
    }
    result.status = TokenStatus::Valid;
    result.claims = std::move(claims);
    return result;
}

} // namespace platform::social
