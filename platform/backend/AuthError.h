#pragma once

#include "platform/backend/BackendError.h"

namespace platform::backend {

// Sign-in service errors. The app shows 1000 + code, so the numbers are stable:
//    1 Failure                  internal or unknown failure
//    2 InvalidCredential        a provider token that fails verification (forged, expired, wrong nonce)
//    3 UserDisabled
//    4 AccountExistsWithDifferentCredentials
//    5 OperationNotAllowed
//    6 TooManyRequests
//    7 NetworkRequestFailed     the backend cannot be reached
//    8 UserTokenExpired         the session is no longer valid; sign in again
//    9 InvalidUserToken
//   10 MissingPassword
//   11 InvalidEmail             malformed address
//   12 WrongPassword
//   13 MissingEmail
//   14 UserNotFound             no account for the address
//   15 RequiresRecentLogin
//   16 WeakPassword             not a password AccountRules accepts (too short, a control character)
//   17 EmailAlreadyInUse
//   18 NoSignedInUser           an operation that needs a signed-in user without one
class AuthError : public BackendError {
public:
    static constexpr int FAILURE = 1;
    static constexpr int INVALID_CREDENTIAL = 2;
    static constexpr int USER_DISABLED = 3;
    static constexpr int ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIALS = 4;
    static constexpr int OPERATION_NOT_ALLOWED = 5;
    static constexpr int TOO_MANY_REQUESTS = 6;
    static constexpr int NETWORK_REQUEST_FAILED = 7;
    static constexpr int USER_TOKEN_EXPIRED = 8;
    static constexpr int INVALID_USER_TOKEN = 9;
    static constexpr int MISSING_PASSWORD = 10;
    static constexpr int INVALID_EMAIL = 11;
    static constexpr int WRONG_PASSWORD = 12;
    static constexpr int MISSING_EMAIL = 13;
    static constexpr int USER_NOT_FOUND = 14;
    static constexpr int REQUIRES_RECENT_LOGIN = 15;
    static constexpr int WEAK_PASSWORD = 16;
    static constexpr int EMAIL_ALREADY_IN_USE = 17;
    static constexpr int NO_SIGNED_IN_USER = 18;

    // The name is taken from the table above ("Failure" for an unlisted code).
    AuthError(int code, const std::string& message);

    static const char* NameOf(int code);
};

} // namespace platform::backend
