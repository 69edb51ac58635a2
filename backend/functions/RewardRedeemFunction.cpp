/*
 * Exchanges a user's points for a reward code. Run validates the id, then does everything else in
 * one store transaction: it reads reward, earlier redeem and user, makes all its checks, and only
 * then writes balance, stock and redeem record. A refusal is thrown from inside the transaction
 * before the first write. The redeem record's id is the reward id, which is what lets a repeated
 * call find its earlier code.
 */
#include "backend/functions/RewardRedeemFunction.h"

#include "backend/functions/NumberField.h"
#include "platform/backend/AutoId.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/ResourcePath.h"
#include "platform/social/Crypto.h"

namespace backend::functions {

using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueMap;

namespace {

std::string TextOrEmpty(const Value& value) { return value.IsString() ? value.AsString() : std::string(); }

} // namespace

std::string RewardRedeemFunction::GenerateCode() {
    static constexpr char SYMBOLS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string code;
    while (code.size() < CODE_LENGTH) {
        // Skipped bytes can leave a batch of 16 short of ten symbols, so the outer loop draws
        // another. Byte 251 maps to 35, the last symbol; accepting 252 would give the first symbol
        // an extra chance.
        for (unsigned char byte : platform::social::Crypto::RandomBytes(16)) {
            // 252 = 7 * 36: bytes above it are skipped so every symbol is equally likely.
            if (byte < 252 && code.size() < CODE_LENGTH) code.push_back(SYMBOLS[byte % 36]);
        }
    }
    return code;
}

Value RewardRedeemFunction::Run(const FunctionRequest& request) {
    const std::string& uid = request.CallerUid();
    const std::string& rewardId = request.RequireString("rewardId");
    // The id becomes part of two document paths, so it has to be a single valid segment before
    // either is built.
    if (!platform::backend::ResourcePath::IsValidSegment(rewardId)) {
        throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"rewardId\" is not a reward id.");
    }
    std::string code = environment.store.RunTransaction([&](store::Transaction& transaction) -> std::string {
        auto reward = transaction.Get("rewards/" + rewardId);
        if (!reward.Exists()) throw FunctionsError(GrpcStatus::NOT_FOUND, "No such reward.");
        const std::string userPath = "users/" + uid;
        const std::string redeemPath = userPath + "/userRedeems/" + rewardId;
        // Looked up before the status, window, stock and balance checks, so a retry still gets its
        // code after the reward has closed or sold out, or the points are spent.
        auto earlier = transaction.Get(redeemPath);
        if (earlier.Exists()) return TextOrEmpty(earlier.Get("code"));   // a retry: same answer, no second charge

        const Timestamp now = environment.clock();
        const auto& start = reward.Get("startTime");
        const auto& end = reward.Get("endTime");
        bool published = reward.Get("status").IsString() && reward.Get("status").AsString() == "Published";
        // The window includes its start and excludes its end; a missing or mistyped bound closes
        // it.
        bool inWindow = start.IsTimestamp() && end.IsTimestamp() && start.AsTimestamp() <= now && now < end.AsTimestamp();
        if (!published || !inWindow) throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "The reward cannot be redeemed now.");
        // A missing or unreadable stock reads as 0 and refuses the redeem, while a negative one
        // passes as unlimited.
        std::int64_t stock = NumberField::Whole(reward.Get("stock")).value_or(0);
        if (stock == 0) throw FunctionsError(GrpcStatus::RESOURCE_EXHAUSTED, "The reward is out of stock.");
        auto user = transaction.Get(userPath);
        if (!user.Exists()) throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "The user record does not exist.");
        // A price that is missing or no number is the catalogue's fault, never a free reward.
        auto price = NumberField::Whole(reward.Get("redeemPoint"));
        if (!price || *price < 0) throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "The reward has no valid price.");
        const std::int64_t cost = *price;
        std::int64_t balance = NumberField::Whole(user.Get("point")).value_or(0);
        if (balance < cost) throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "Not enough points.");

        // From here on nothing is refused: with a balance of 120 and a cost of 50, the user keeps
        // 70.
        std::string newCode = GenerateCode();
        transaction.Merge(userPath, ValueMap{{"point", Value(balance - cost)}});
        // A stock of 1 drops to 0 and refuses the next user. A negative stock is left alone so it
        // stays unlimited.
        if (stock > 0) transaction.Merge("rewards/" + rewardId, ValueMap{{"stock", Value(stock - 1)}});
        // Title, image and price are copied into the record, so it keeps what was redeemed even if
        // the reward is edited later.
        transaction.Create(redeemPath, ValueMap{{"rewardUid", Value(rewardId)},
                                                {"rewardCodeUid", Value(platform::backend::AutoId::Generate())},
                                                {"redeemTime", Value(now)},
                                                {"code", Value(newCode)},
                                                {"title", Value(TextOrEmpty(reward.Get("title")))},
                                                {"thumbnail", Value(TextOrEmpty(reward.Get("imageUrl")))},
                                                {"redeemPoint", Value(cost)}});
        return newCode;
    });
    return FunctionRequest::Ok(Value(code));
}

} // namespace backend::functions
