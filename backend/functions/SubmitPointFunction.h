#pragma once

#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/FunctionRequest.h"

namespace backend::functions {

// "v1_submitPoint" {"type", "reference"}: credits the caller for one earning action when the
// rule of "balances/point" still allows it in its period and the backend holds the record of
// the action (AwardEvidence). The checks and the writes (counter in userRewardPoints, record in
// userHistoryPoints, "point" of the user document) run in one BEGIN IMMEDIATE transaction, so
// concurrent calls cannot both pass the cap. The cap holds for every period: under "once",
// "everyTime" or an unknown word the count never resets. "register" is credited once per account.
// data: the points credited, 0 when capped (nothing written).
// Refusals: 3 bad type or reference; 9 no rule, no user record, or no record of the action
// (content missing or not live, no finished save, diary days missing).
class SubmitPointFunction {
public:
    static constexpr const char* NAME = "v1_submitPoint";
    static constexpr const char* REGISTER = "register";

    explicit SubmitPointFunction(FunctionEnvironment& environment) : environment(environment) {}
    platform::backend::Value Run(const FunctionRequest& request);

    // The counter document of a kind and reference, one per pair.
    static std::string CounterPath(const std::string& uid, const std::string& type, const std::string& reference);

private:
    // A content kind names content of its shape; every other kind has an empty reference.
    static void CheckReference(const std::string& type, const std::string& reference);

    FunctionEnvironment& environment;
};

} // namespace backend::functions
