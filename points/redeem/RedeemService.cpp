/*
 * Reads the signed-in user's redeem records and calls the backend function that redeems a reward.
 * Each stream pairs a lambda that starts a backend task with a function that maps its outcome:
 * GetRedeemListData feeds the list of beans, and CallRewardRedeem feeds ResultTask.
 */
#include "points/redeem/RedeemService.h"

#include "foundation/connection/CallableFunctionExtension.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "points/award/DocumentFieldExtension.h"
#include "points/award/DocumentReadExtension.h"

namespace points {

using platform::backend::QuerySnapshot;
using platform::backend::Task;
using platform::backend::Value;

RedeemService::RedeemService()
    : auth(foundation::FirebaseManager::Instance().Auth()),
      db(foundation::FirebaseManager::Instance().Documents()),
      functions(foundation::FirebaseManager::Instance().Functions()) {}

platform::rx::Observable<std::vector<RedeemBean>> RedeemService::GetRedeemList() const {
    // The lambda holds a plain pointer, so the service must still exist when the read starts.
    const RedeemService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->GetRedeemListData(); }, [](const QuerySnapshot& snapshot) {
            std::vector<RedeemBean> list;
            list.reserve(snapshot.Count());
            for (const auto& document : snapshot.Documents()) {
                // A document that cannot be mapped throws here, so the whole read fails instead of
                // giving a list with a record missing.
                list.emplace_back(document);
            }
            return list;
        });
}

Task<QuerySnapshot> RedeemService::GetRedeemListData() const {
    // Asked on each call, so the path follows whoever is signed in at that moment; for the id "u1"
    // it is "users/u1/userRedeems".
    auto user = auth.CurrentUser();
    if (!user) {
        // The path needs the account's id; the reward screen exists only after sign-in.
        std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    }
    return db.Collection("users/" + user->uid + "/" + COLLECTION).GetSnapshotAsync();
}

platform::rx::Observable<std::string> RedeemService::RedeemReward(const std::string& rewardUniqueID) const {
    const RedeemService* service = this;
    // The id is captured by value because the caller's string may be gone by the time the lambda
    // runs.
    return foundation::TaskExtension::ToObservable<Value>(
        [service, rewardUniqueID] { return service->CallRewardRedeem(rewardUniqueID); }, &ResultTask);
}

Task<Value> RedeemService::CallRewardRedeem(const std::string& rewardUniqueID) const {
    platform::backend::ValueMap request{{"rewardId", Value(rewardUniqueID)}};
    return functions.GetHttpsCallable(FUNCTION_NAME).Call(request);
}

// Failures are shifted into the redeem band so that callers can tell them from other functions'
// errors: resource-exhausted, gRPC code 8, arrives as 3108, the value the detail view tests for.
std::string RedeemService::ResultTask(const Task<Value>& task) {
    return foundation::CallableFunctionExtension::MapResult<std::string>(
        task, foundation::ErrorCodeBand::REDEEM_FUNCTION,
        [](const Value& data) {
            // A success without a code would open the code screen with nothing to show or copy.
            std::string code = DocumentFieldExtension::TextOf(data).value_or(std::string());
            // Data that yields no text has become "" through value_or, so this one test covers
            // both a missing and an empty code.
            if (code.empty()) {
                std::rethrow_exception(foundation::BackendErrorExtension::PlainError("the redeem answer holds no code"));
            }
            return code;
        },
        foundation::ErrorCodeBand::CANCEL_MESSAGE);
}

} // namespace points
