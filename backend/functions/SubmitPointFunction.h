#pragma once

#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/FunctionRequest.h"

namespace backend::functions {

// "v1_submitPoint" {"type", "reference"}: credits the caller for one earning action when the
// rule of "balances/point" still allows it in its period. The check and the writes (counter in
// userRewardPoints, record in userHistoryPoints, "point" of the user document) run in one
// BEGIN IMMEDIATE transaction, so concurrent calls cannot both pass the cap.
// data: the points credited, 0 when capped (nothing written).
// Refusals: 3 bad type or reference, 5 content missing or inactive, 9 no rule or no user record.
class SubmitPointFunction {
public:
    static constexpr const char* NAME = "v1_submitPoint";

    explicit SubmitPointFunction(FunctionEnvironment& environment) : environment(environment) {}
    platform::backend::Value Run(const FunctionRequest& request);

    // The counter document of a kind and reference, one per pair.
    static std::string CounterPath(const std::string& uid, const std::string& type, const std::string& reference);

private:
    void CheckContent(store::Transaction& transaction, const std::string& type, const std::string& reference);

    FunctionEnvironment& environment;
};

} // namespace backend::functions
