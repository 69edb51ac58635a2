#pragma once

#include <string>

namespace platform::social {

// A failure of Sign in with Apple with Apple's authorisation code.
struct AppleAuthorizationError {
    static constexpr int UNKNOWN = 1000;
    static constexpr int CANCELED = 1001;
    static constexpr int INVALID_RESPONSE = 1002;
    static constexpr int NOT_HANDLED = 1003;
    static constexpr int FAILED = 1004;

    int code = UNKNOWN;
    std::string message;

    // "Unknown", "Canceled", "InvalidResponse", "NotHandled", "Failed", or the number.
    std::string CodeName() const;
};

} // namespace platform::social
