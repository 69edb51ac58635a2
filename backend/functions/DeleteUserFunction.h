#pragma once

#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/FunctionRequest.h"

namespace backend::functions {

// "v1_deleteUserFunction": removes, in one transaction, the caller's user document with every
// sub-collection, the caller's "sos" records, the outbox entries about the caller and the account
// (with its sessions, so the calling session ends too). Whatever is already gone is skipped.
class DeleteUserFunction {
public:
    static constexpr const char* NAME = "v1_deleteUserFunction";

    explicit DeleteUserFunction(FunctionEnvironment& environment) : environment(environment) {}
    platform::backend::Value Run(const FunctionRequest& request);

private:
    FunctionEnvironment& environment;
};

} // namespace backend::functions
