#pragma once

#include "platform/backend/BackendError.h"
#include "platform/backend/GrpcStatus.h"

namespace platform::backend {

// Callable function errors; codes are GrpcStatus numbers 1..16, the message is the function's.
class FunctionsError : public BackendError {
public:
    FunctionsError(int code, const std::string& message);
};

} // namespace platform::backend
