#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/DocumentSnapshot.h"
#include "points/award/RewardPointType.h"

#include <cstdint>
#include <string>

namespace points {

// One award counter of "users/{uid}/userRewardPoints": how often the pair of kind and reference
// has been rewarded in its current period, and when last.
class UserRewardPointBean {
public:
    UserRewardPointBean() = default;
    // Throws (failing the whole counters read) when "lastTimestamp", "title", "reference" or a
    // known "rewardPointType" is missing; an absent "count" reads as 1.
    explicit UserRewardPointBean(const platform::backend::DocumentSnapshot& document);

    foundation::DateTime lastTimestamp{};   // local time
    std::string title;
    RewardPointType rewardPointType = RewardPointType::Register;
    std::string reference;
    int32_t count = 1;
};

} // namespace points
