#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/DocumentSnapshot.h"
#include "points/award/RewardPointType.h"

#include <cstdint>
#include <string>

namespace points {

// One credited award ("users/<uid>/userHistoryPoints/..."), written by the backend.
class HistoryPointBean {
public:
    HistoryPointBean() = default;
    // Every field is required; throws std::invalid_argument otherwise or for a type name that
    // names no member.
    explicit HistoryPointBean(const platform::backend::DocumentSnapshot& document);

    foundation::DateTime createTimestamp{};
    std::string title;
    int32_t point = 0;
    RewardPointType rewardPointType{};
};

} // namespace points
