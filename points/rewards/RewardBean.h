#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/DocumentSnapshot.h"
#include "points/rewards/DataStatus.h"

#include <cstdint>
#include <string>

namespace points {

// One reward of the catalogue ("rewards/<rewardUniqueID>"). Texts are kept as stored: line breaks
// and the remark's placeholder are handled where they are shown.
class RewardBean {
public:
    RewardBean() = default;
    // Throws std::invalid_argument for a missing field, a null text or timestamp, a time that is
    // not a timestamp or a status that names no member.
    explicit RewardBean(const platform::backend::DocumentSnapshot& document);

    int32_t redeemPoint = 0;
    std::string title;
    std::string imageUrl;
    std::string description;
    std::string condition;
    std::string remark;
    std::string rewardUniqueID;
    int32_t countdown = 0;
    int32_t stock = 0;
    foundation::DateTime startTime{};
    foundation::DateTime endTime{};
    DataStatus dataStatus = DataStatus::Draft;
};

} // namespace points
