/*
 * Owns the redeem service and moves the results of both its calls to the main thread, so that
 * subscribers can update the interface directly.
 */
#include "points/redeem/RedeemRepository.h"

namespace points {

RedeemRepository::RedeemRepository() : redeemService(std::make_unique<RedeemService>()) {}

platform::rx::Observable<std::vector<RedeemBean>> RedeemRepository::GetRedeemList() {
    return redeemService->GetRedeemList().ObserveOnMainThread();
}

platform::rx::Observable<std::string> RedeemRepository::RedeemReward(const std::string& rewardUniqueID) {
    return redeemService->RedeemReward(rewardUniqueID).ObserveOnMainThread();
}

} // namespace points
