/*
 * Forwards an award request to the owned PointService and moves its result, points or error, to
 * the main thread.
 */
#include "points/award/PointRepository.h"

namespace points {

PointRepository::PointRepository() : pointService(std::make_unique<PointService>()) {}

platform::rx::Observable<int32_t> PointRepository::RecievedPointReward(RewardPointType type, const std::string& reference) {
    return pointService->RecievedPointReward(type, reference).ObserveOnMainThread();
}

} // namespace points
