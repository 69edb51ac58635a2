/*
 * Credits points for an earning action, under rules kept in the document "balances/point". Run
 * checks type and reference before it opens the transaction, then reads the rule, the user and the
 * counter, works out how many awards the current period already holds, and asks AwardEvidence for
 * proof of the action. Only after that does it write the counter, a history entry and the new
 * balance. The counter carries the time of the last award, so a new period is noticed at the next
 * call and no job has to reset it.
 */
#include "backend/functions/SubmitPointFunction.h"

#include "backend/functions/AwardEvidence.h"
#include "backend/functions/NumberField.h"
#include "backend/functions/RewardPointKind.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/ResourcePath.h"
#include "platform/social/Crypto.h"

namespace backend::functions {

using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::ResourcePath;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueMap;

std::string SubmitPointFunction::CounterPath(const std::string& uid, const std::string& type,
                                             const std::string& reference) {
    // A reference contains slashes and cannot be part of a document id, so the first 24 hex digits
    // of its hash stand in for it. Kinds without a reference use the bare type, giving one counter
    // per account.
    std::string id = reference.empty() ? type : type + "_" + platform::social::Crypto::Sha256Hex(reference).substr(0, 24);
    return "users/" + uid + "/userRewardPoints/" + id;
}

// Refusing a stray reference matters for the cap: each different reference has its own counter, so
// a kind without content could otherwise be earned afresh by varying the text.
void SubmitPointFunction::CheckReference(const std::string& type, const std::string& reference) {
    if (!RewardPointKind::NeedsContent(type)) {
        if (!reference.empty()) throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"reference\" must be empty for " + type + ".");
        return;
    }
    // Only the form of the path is checked here, without reading the store.
    auto path = ResourcePath::Parse(reference);
    if (!path || !RewardPointKind::MatchesContentShape(type, *path)) {
        throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"reference\" is not a " + type + " content path.");
    }
}

Value SubmitPointFunction::Run(const FunctionRequest& request) {
    const std::string& uid = request.CallerUid();
    const std::string& type = request.RequireString("type");
    const std::string& reference = request.RequireString("reference");
    if (!RewardPointKind::IsKnown(type)) throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "Unknown point type \"" + type + "\".");
    CheckReference(type, reference);

    std::int64_t credited = environment.store.RunTransaction([&](store::Transaction& transaction) -> std::int64_t {
        const auto& rules = transaction.Get("balances/point");
        if (!rules.Exists() || !rules.Get(type).IsMap()) {
            throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "No earning rule for " + type + ".");
        }
        const auto& rule = rules.Get(type).AsMap();
        // Returns a shared default Value for an absent field, so a missing field fails the same
        // type checks as a mistyped one and the returned reference stays valid.
        auto field = [&rule](const char* name) -> const Value& {
            static const Value NONE;
            auto it = rule.find(name);
            return it == rule.end() ? NONE : it->second;
        };
        auto point = NumberField::Whole(field("point"));
        auto cap = NumberField::Whole(field("count"));
        // A cap of 0 or less is accepted and means the rule never pays, since the count starts at
        // 0.
        if (!point || !cap || *point < 0 || !field("title").IsString() || !field("type").IsString()) {
            throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "The earning rule for " + type + " is malformed.");
        }
        const std::string& period = field("type").AsString();
        const std::string userPath = "users/" + uid;
        const auto& user = transaction.Get(userPath);
        if (!user.Exists()) throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "The user record does not exist.");

        const Timestamp now = environment.clock();
        const std::string counterPath = CounterPath(uid, type, reference);
        // Read inside the transaction that later writes it, so the count cannot go stale between
        // check and write.
        const auto& counter = transaction.Get(counterPath);
        // The account's one welcome, whatever period an operator gave the rule.
        if (type == REGISTER && counter.Exists()) return 0;
        std::int64_t count = 0;   // awards already made in the current period
        // With a daily cap of 3 and a counter at 3, a last award from today keeps the count at 3
        // and the call is capped; one from yesterday lies before the period start, so the count
        // stays 0 and this award becomes the first of the day. Without a readable lastTimestamp, a
        // bounded period counts as new.
        if (counter.Exists()) {
            auto last = counter.Get("lastTimestamp");
            auto start = environment.calendar.PeriodStart(period, now);
            // "once", "everyTime" and unknown words have no boundary: the count never resets.
            bool samePeriod = !start || (last.IsTimestamp() && last.AsTimestamp() >= *start);
            // An absent count reads as 1, as the app reads it.
            if (samePeriod) count = counter.ContainsField("count") ? NumberField::Whole(counter.Get("count")).value_or(1) : 1;
        }
        // The cap holds for every period, "everyTime" too: past it a direct call could mint without end.
        if (count >= *cap) return 0;   // capped: nothing is written
        // Comes after the cap, so a capped call is answered with 0 without needing evidence, and
        // before the writes, so a refusal leaves no trace.
        AwardEvidence::Require(transaction, environment.calendar, uid, type, reference, now);

        const std::string& title = field("title").AsString();
        // Stores count + 1, which is 1 for the first award of a new period, and moves
        // lastTimestamp to now, the value the next call compares with its period start.
        transaction.Set(counterPath, ValueMap{{"lastTimestamp", Value(now)},
                                              {"title", Value(title)},
                                              {"reference", Value(reference)},
                                              {"count", Value(count + 1)},
                                              {"rewardPointType", Value(type)}});
        // The counter is one document per kind and reference, whereas each award adds its own
        // history entry.
        transaction.Add(userPath + "/userHistoryPoints", ValueMap{{"createTimestamp", Value(now)},
                                                                 {"title", Value(title)},
                                                                 {"point", Value(*point)},
                                                                 {"rewardPointType", Value(type)}});
        // A missing or unreadable balance starts from 0, so a balance of 30 and an award of 5
        // store 35, and no balance stores 5.
        std::int64_t balance = NumberField::Whole(user.Get("point")).value_or(0);
        transaction.Merge(userPath, ValueMap{{"point", Value(balance + *point)}});
        return *point;
    });
    // The amount doubles as the flag for the message: both early returns above give 0, which is
    // reported as "capped" in a normal success answer, not as an error.
    return FunctionRequest::Ok(Value(credited), credited ? "success" : "capped");
}

} // namespace backend::functions
