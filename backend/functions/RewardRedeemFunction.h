#pragma once

#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/FunctionRequest.h"

namespace backend::functions {

// "v1_rewardRedeem" {"rewardId"}: spends the caller's points on a reward. One redeem per user and
// reward, kept at users/{uid}/userRedeems/{rewardId}: a repeated call returns the code already
// given and changes nothing. Otherwise the balance, the stock and the record change in one
// transaction. data: the redeem code, 10 characters of [A-Z0-9] from the secure random source.
// Refusals: 3 bad id, 5 no such reward, 9 not published / outside its window / no valid
// "redeemPoint" (missing, not a number, or below 0) / too few points / no user record, 8 out of
// stock (a stock below 0 is unlimited).
class RewardRedeemFunction {
public:
    static constexpr const char* NAME = "v1_rewardRedeem";
    static constexpr int CODE_LENGTH = 10;

    explicit RewardRedeemFunction(FunctionEnvironment& environment) : environment(environment) {}
    platform::backend::Value Run(const FunctionRequest& request);

    static std::string GenerateCode();

private:
    FunctionEnvironment& environment;
};

} // namespace backend::functions
