/*
 * Forwards clock and month lookups to the reward repository, which is looked up on the first call
 * and then kept; the pointer is mutable so that const methods can fill it.
 */
#include "points/catalogue/RewardPanelPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "points/rewards/RewardRepository.h"

namespace points {

RewardRepository& RewardPanelPod::Repository() const {
    if (!rewardRepository) {
        rewardRepository = &foundation::RepositoryProvider::Instance().Get<RewardRepository>();
    }
    return *rewardRepository;
}

platform::rx::Observable<foundation::DateTime> RewardPanelPod::GetCurrentDateTime() const {
    return Repository().GetToday();
}

std::string RewardPanelPod::GetThaiMonth(const std::string& month) const { return Repository().GetThaiMonth(month); }

} // namespace points
