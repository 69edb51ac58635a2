/*
 * Hands the detail view's redeem call straight to the shared repository; the stream comes back as
 * it is, with errors left for the view to handle.
 */
#include "points/redeem/RewardDetailPanelPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "points/redeem/RedeemRepository.h"

namespace points {

RewardDetailPanelPod::RewardDetailPanelPod()
    : redeemRepository(foundation::RepositoryProvider::Instance().Get<RedeemRepository>()) {}

platform::rx::Observable<std::string> RewardDetailPanelPod::RedeemReward(const std::string& rewardUniqueID) {
    return redeemRepository.RedeemReward(rewardUniqueID);
}

} // namespace points
