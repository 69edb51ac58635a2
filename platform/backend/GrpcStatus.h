#pragma once

namespace platform::backend {

// Canonical gRPC status numbers, used by the document database and the callable functions.
class GrpcStatus {
public:
    static constexpr int OK = 0;
    static constexpr int CANCELLED = 1;
    static constexpr int UNKNOWN = 2;
    static constexpr int INVALID_ARGUMENT = 3;
    static constexpr int DEADLINE_EXCEEDED = 4;
    static constexpr int NOT_FOUND = 5;
    static constexpr int ALREADY_EXISTS = 6;
    static constexpr int PERMISSION_DENIED = 7;
    static constexpr int RESOURCE_EXHAUSTED = 8;
    static constexpr int FAILED_PRECONDITION = 9;
    static constexpr int ABORTED = 10;
    static constexpr int OUT_OF_RANGE = 11;
    static constexpr int UNIMPLEMENTED = 12;
    static constexpr int INTERNAL = 13;
    static constexpr int UNAVAILABLE = 14;
    static constexpr int DATA_LOSS = 15;
    static constexpr int UNAUTHENTICATED = 16;

    // "Cancelled", "InvalidArgument", ... ; "Unknown" for a number outside 0..16.
    static const char* NameOf(int code);
};

} // namespace platform::backend
