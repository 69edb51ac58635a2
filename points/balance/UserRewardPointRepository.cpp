/*
 * Passes each request straight to the owned service, leaving the flag unnamed because it changes
 * nothing, and delivers on the main thread.
 */
#include "points/balance/UserRewardPointRepository.h"

namespace points {

UserRewardPointRepository::UserRewardPointRepository()
    : userRewardPointService(std::make_unique<UserRewardPointService>()) {}

platform::rx::Observable<std::vector<UserRewardPointBean>> UserRewardPointRepository::GetAllUserRewardPointList(bool) {
    return userRewardPointService->GetAllUserRewardPointList().ObserveOnMainThread();
}

} // namespace points
