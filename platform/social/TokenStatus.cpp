/*
 * Turns a token status into fixed text that callers never free.
 */
#include "platform/social/TokenStatus.h"

namespace platform::social {

const char* TokenStatusName(TokenStatus status) {
    switch (status) {
    case TokenStatus::Valid: return "Valid";
    case TokenStatus::Malformed: return "Malformed";
    case TokenStatus::BadSignature: return "BadSignature";
    case TokenStatus::Expired: return "Expired";
    case TokenStatus::WrongIssuer: return "WrongIssuer";
    case TokenStatus::WrongNonce: return "WrongNonce";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

} // namespace platform::social
