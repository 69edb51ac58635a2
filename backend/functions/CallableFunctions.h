#pragma once

#include "backend/functions/DeleteUserFunction.h"
#include "backend/functions/EmailNotificationFunction.h"
#include "backend/functions/FaultInjection.h"
#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/ResetPasswordFunction.h"
#include "backend/functions/RewardRedeemFunction.h"
#include "backend/functions/SubmitPointFunction.h"

#include <optional>
#include <string>

namespace backend::functions {

// The callable functions by name. Call takes the caller found from the verified session
// (nullopt when nobody is signed in) and the request (a map, or null for none) and returns the
// function's result map; refusals throw platform::backend::FunctionsError with a gRPC status:
// 5 for an unknown function, 3 for a request that is not a map, 16 without a caller (all but
// "v1_resetPassword"), and each function's own. Thread-safe.
class CallableFunctions {
public:
    explicit CallableFunctions(FunctionEnvironment environment);

    platform::backend::Value Call(const std::optional<std::string>& callerUid, const std::string& name,
                                  const platform::backend::Value& data);
    // True for a function whose every store effect is one transaction, so a caller may open that
    // transaction first (to read the session in it) without changing what the call does.
    static bool RunsInOneTransaction(const std::string& name);

    FaultInjection& Faults() { return faults; }
    FunctionEnvironment& Environment() { return environment; }

private:
    platform::backend::Value Dispatch(const std::string& name, const FunctionRequest& request);

    FunctionEnvironment environment;
    FaultInjection faults;
    SubmitPointFunction submitPoint{environment};
    RewardRedeemFunction rewardRedeem{environment};
    ResetPasswordFunction resetPassword{environment};
    DeleteUserFunction deleteUser{environment};
    EmailNotificationFunction emailNotification{environment};
};

} // namespace backend::functions
