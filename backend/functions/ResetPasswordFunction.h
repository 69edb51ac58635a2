#pragma once

#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/FunctionRequest.h"

namespace backend::functions {

// "v1_resetPassword" {"useremail"}: needs no sign-in. Answers the same for known and unknown
// addresses, so nobody learns who has an account; for a known one a single-use token (hash
// stored, 1 hour) is made and the reset link queued in the outbox. A malformed address is
// refused with 3 "auth/invalid-email".
class ResetPasswordFunction {
public:
    static constexpr const char* NAME = "v1_resetPassword";
    static constexpr const char* LINK_PREFIX = "kindcompanion://reset-password?token=";

    explicit ResetPasswordFunction(FunctionEnvironment& environment) : environment(environment) {}
    platform::backend::Value Run(const FunctionRequest& request);

private:
    FunctionEnvironment& environment;
};

} // namespace backend::functions
