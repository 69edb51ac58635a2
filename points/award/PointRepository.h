/*
 * Declares the repository through which a point award is requested, a thin layer that adds only
 * the change of thread.
 */
#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/award/PointService.h"
#include "points/award/RewardPointType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points {

class PointRepository : public foundation::RepositoryProviderComponent {
public:
    PointRepository();
    void Ping() override {}

    // The service's credited points, delivered on the main thread.
    platform::rx::Observable<int32_t> RecievedPointReward(RewardPointType type, const std::string& reference);

private:
    // Owned here alone and created in the constructor, so it lives exactly as long as the
    // repository.
    std::unique_ptr<PointService> pointService;
};

} // namespace points
