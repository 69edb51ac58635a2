/*
 * Routes a call by name to one of the function objects and turns whatever goes wrong into a
 * FunctionsError. Call checks the request's type, applies an injected fault, wraps caller and data
 * in a FunctionRequest and hands it to Dispatch. Its handlers then log the failure and choose what
 * the caller may see.
 */
#include "backend/functions/CallableFunctions.h"

#include "backend/store/DatabaseError.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/runtime/Log.h"

namespace backend::functions {

using platform::backend::BackendError;
using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::Value;
using platform::runtime::Log;

CallableFunctions::CallableFunctions(FunctionEnvironment environmentValue) : environment(std::move(environmentValue)) {
    // The function members are built before this body runs; those holding a reference to
    // environment still see the clock set here.
    if (!environment.clock) environment.clock = &platform::backend::Timestamp::Now;
}

Value CallableFunctions::Call(const std::optional<std::string>& callerUid, const std::string& name, const Value& data) {
    try {
        if (!data.IsNull() && !data.IsMap()) throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "The request must be a map.");
        // Applied before Dispatch, so an injected failure happens without the function having run.
        // It is logged and rethrown like a refusal.
        if (auto fault = faults.Apply(name)) throw FunctionsError(fault->code, fault->message);
        FunctionRequest request(callerUid, data.IsMap() ? data.AsMap() : platform::backend::ValueMap{});
        return Dispatch(name, request);
    } catch (const FunctionsError& error) {
        // A refusal is an expected answer, so it is a warning and keeps its code and message.
        Log::Warning(name + " refused: " + error.Name() + " : " + error.what());
        throw;
    } catch (const store::DatabaseError& error) {
        // Storage trouble is the server's: the caller sees a status, the log keeps the detail.
        Log::Error(name + " failed: " + error.what());
        throw FunctionsError(error.GrpcCode(), "The backend could not complete the request.");
    } catch (const BackendError& error) {
        Log::Error(name + " failed: " + error.Name() + " : " + error.what());
        // Only 1 to 16 are gRPC error codes: 5 passes through, while 0, which would mean success,
        // becomes INTERNAL.
        throw FunctionsError(error.Code() >= 1 && error.Code() <= 16 ? error.Code() : GrpcStatus::INTERNAL, error.what());
    } catch (const std::exception& error) {
        Log::Error(name + " failed: " + error.what());
        // The text of an unforeseen exception stays in the log.
        throw FunctionsError(GrpcStatus::INTERNAL, "internal");
    }
}

bool CallableFunctions::RunsInOneTransaction(const std::string& name) {
    return name == SubmitPointFunction::NAME || name == RewardRedeemFunction::NAME;
}

// Names must match exactly; a new function needs a branch here as well as a member.
Value CallableFunctions::Dispatch(const std::string& name, const FunctionRequest& request) {
    if (name == SubmitPointFunction::NAME) return submitPoint.Run(request);
    if (name == RewardRedeemFunction::NAME) return rewardRedeem.Run(request);
    if (name == ResetPasswordFunction::NAME) return resetPassword.Run(request);
    if (name == DeleteUserFunction::NAME) return deleteUser.Run(request);
    if (name == EmailNotificationFunction::NAME) return emailNotification.Run(request);
    throw FunctionsError(GrpcStatus::NOT_FOUND, "No function named " + name + ".");
}

} // namespace backend::functions
