#include "platform/backend/GrpcStatus.h"

namespace platform::backend {

const char* GrpcStatus::NameOf(int code) {
    static const char* const NAMES[] = {"Ok", "Cancelled", "Unknown", "InvalidArgument", "DeadlineExceeded",
                                        "NotFound", "AlreadyExists", "PermissionDenied", "ResourceExhausted",
                                        "FailedPrecondition", "Aborted", "OutOfRange", "Unimplemented",
                                        "Internal", "Unavailable", "DataLoss", "Unauthenticated"};
    if (code < 0 || code > UNAUTHENTICATED) return "Unknown";
    return NAMES[code];
}

} // namespace platform::backend
