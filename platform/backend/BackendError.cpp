/*
 * Builds the exceptions of the four services on one base, which keeps the kind, the number and a
 * readable name beside the message. Each derived constructor works out the name from the code and
 * passes the code on unchanged.
 */
#include "platform/backend/BackendError.h"
#include "platform/backend/AuthError.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/RemoteConfigError.h"

namespace platform::backend {

BackendError::BackendError(BackendErrorKind kind, int code, std::string name, const std::string& message)
    : std::runtime_error(message), kind(kind), code(code), name(std::move(name)) {}

AuthError::AuthError(int code, const std::string& message)
    : BackendError(BackendErrorKind::Auth, code, NameOf(code), message) {}

const char* AuthError::NameOf(int code) {
    // Indexed by the code itself, so the order must match the constants in AuthError: 12 gives
    // WrongPassword. The extra first entry covers code 0.
    static const char* const NAMES[] = {"Failure", "Failure", "InvalidCredential", "UserDisabled",
                                        "AccountExistsWithDifferentCredentials", "OperationNotAllowed",
                                        "TooManyRequests", "NetworkRequestFailed", "UserTokenExpired",
                                        "InvalidUserToken", "MissingPassword", "InvalidEmail", "WrongPassword",
                                        "MissingEmail", "UserNotFound", "RequiresRecentLogin", "WeakPassword",
                                        "EmailAlreadyInUse", "NoSignedInUser"};
    // The bound is the last listed code, so a new code needs both a name in the array and a new
    // bound; 19 gives Failure.
    if (code < 0 || code > NO_SIGNED_IN_USER) return "Failure";
    return NAMES[code];
}

FirestoreError::FirestoreError(int code, const std::string& message)
    : BackendError(BackendErrorKind::Firestore, code, GrpcStatus::NameOf(code), message) {}

FunctionsError::FunctionsError(int code, const std::string& message)
    : BackendError(BackendErrorKind::Functions, code, GrpcStatus::NameOf(code), message) {}

// A code other than THROTTLED is named Error, and throttledEndTime is stored whatever the code.
RemoteConfigError::RemoteConfigError(int code, const std::string& message, Timestamp throttledEndTime)
    : BackendError(BackendErrorKind::RemoteConfig, code, code == THROTTLED ? "Throttled" : "Error", message),
      throttledEndTime(throttledEndTime) {}

} // namespace platform::backend
