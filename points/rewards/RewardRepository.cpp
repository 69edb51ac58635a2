/*
 * Owns the reward service and moves its results to the main thread before subscribers see them.
 */
#include "points/rewards/RewardRepository.h"

namespace points {

RewardRepository::RewardRepository() : rewardService(std::make_unique<RewardService>()) {}

platform::rx::Observable<std::vector<RewardBean>> RewardRepository::GetAllRewardFromDatabase() {
    return rewardService->GetAllRewardList().ObserveOnMainThread();
}

} // namespace points
