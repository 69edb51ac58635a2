/*
 * Fetches the user's counters through the repository, remembers the last list delivered, and picks
 * one counter by kind and reference.
 */
#include "points/balance/UserRewardPointPod.h"

#include "foundation/providers/RepositoryProvider.h"

namespace points {

UserRewardPointPod::UserRewardPointPod()
    : userRewardPointRepository(foundation::RepositoryProvider::Instance().Get<UserRewardPointRepository>()) {}

platform::rx::Observable<std::vector<UserRewardPointBean>> UserRewardPointPod::GetAllUserRewardPointList(bool fetch) {
    // The callback holds the list by shared pointer, so a read that ends after the pod does not
    // write to freed memory.
    std::shared_ptr<std::vector<UserRewardPointBean>> kept = lastList;
    return userRewardPointRepository.GetAllUserRewardPointList(fetch).Do(
        [kept](const std::vector<UserRewardPointBean>& list) { *kept = list; });
}

platform::rx::Observable<std::optional<UserRewardPointBean>> UserRewardPointPod::GetUserRewardPoint(RewardPointType type,
                                                                                                   std::string reference) {
    // Passing false does not bring back an old list, because the repository ignores the flag and
    // reads again.
    return GetAllUserRewardPointList(false).Select(
        [type, reference](const std::vector<UserRewardPointBean>& list) -> std::optional<UserRewardPointBean> {
            for (const UserRewardPointBean& counter : list) {
                // Both parts must match: a BotAdvice counter for "a" is no answer for BotAdvice
                // with "b", which gives nullopt unless it has its own counter.
                if (counter.rewardPointType == type && counter.reference == reference) {
                    return counter;
                }
            }
            return std::nullopt;
        });
}

} // namespace points
