#pragma once

namespace platform::social {

// Why a token was accepted or refused; the backend turns every refusal into one sign-in error
// and logs the reason.
enum class TokenStatus { Valid, Malformed, BadSignature, Expired, WrongIssuer, WrongNonce };

const char* TokenStatusName(TokenStatus status);

} // namespace platform::social
