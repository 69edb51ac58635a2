#pragma once

#include "platform/backend/BackendError.h"
#include "platform/backend/GrpcStatus.h"

namespace platform::backend {

// Document database errors; codes are GrpcStatus numbers (7 permission denied, 5 not found, ...).
class FirestoreError : public BackendError {
public:
    FirestoreError(int code, const std::string& message);
};

} // namespace platform::backend
