/*
 * Maps an authorisation code to a short name, so 1001 gives "Canceled", while an unlisted 1005
 * gives its digits, "1005".
 */
#include "platform/social/AppleAuthorizationError.h"

namespace platform::social {

std::string AppleAuthorizationError::CodeName() const {
    switch (code) {
    case UNKNOWN: return "Unknown";
    case CANCELED: return "Canceled";
    case INVALID_RESPONSE: return "InvalidResponse";
    case NOT_HANDLED: return "NotHandled";
    case FAILED: return "Failed";
    default: return std::to_string(code);
    }
}

} // namespace platform::social
