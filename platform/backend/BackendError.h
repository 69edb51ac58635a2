#pragma once

#include <stdexcept>
#include <string>

namespace platform::backend {

enum class BackendErrorKind { Auth, Firestore, Functions, RemoteConfig };

// Base of every failure the backend reports: which service, its numeric code, the code's name
// and the service's message (what()). Cancellation is not a failure: see TaskCancelledError.
class BackendError : public std::runtime_error {
public:
    BackendError(BackendErrorKind kind, int code, std::string name, const std::string& message);

    BackendErrorKind Kind() const { return kind; }
    int Code() const { return code; }
    const std::string& Name() const { return name; }
    std::string Message() const { return what(); }

private:
    BackendErrorKind kind = BackendErrorKind::Firestore;
    int code = 0;
    std::string name;
};

} // namespace platform::backend
