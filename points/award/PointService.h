#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/Functions.h"
#include "platform/backend/Task.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "points/award/RewardPointType.h"

#include <cstdint>
#include <string>

namespace points {

// The award's backend call, "v1_submitPoint", in FirebaseManager's region.
class PointService {
public:
    PointService();

    // The points credited, mapped on the completing worker.
    platform::rx::Observable<int32_t> RecievedPointReward(RewardPointType type, const std::string& reference) const;
    // Starts the call with {"type": lower-first kind name, "reference": reference}.
    platform::backend::Task<platform::backend::Value> CallSubmitPointReward(RewardPointType type,
                                                                            const std::string& reference) const;
    // cancelled -> plain error "Cancel"; failed -> ErrorObject(3200 + function code), logged;
    // succeeded -> "data" as a 32-bit integer, a null "data" as 0.
    static int32_t ResultTask(const platform::backend::Task<platform::backend::Value>& task);

    static constexpr const char* FUNCTION_NAME = "v1_submitPoint";

private:
    platform::backend::Auth& auth;
    platform::backend::Functions& functions;
};

} // namespace points
