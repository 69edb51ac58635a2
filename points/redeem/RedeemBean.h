#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/DocumentSnapshot.h"

#include <cstdint>
#include <string>

namespace points {

// One of the user's redeems ("users/<uid>/userRedeems/..."), written by the backend.
class RedeemBean {
public:
    RedeemBean() = default;
    // Throws std::invalid_argument for a missing field, a null text or timestamp, or a
    // "redeemTime" that is not a timestamp.
    explicit RedeemBean(const platform::backend::DocumentSnapshot& document);

    std::string rewardUid;
    std::string rewardCodeUid;
    foundation::DateTime redeemTime{};
    std::string code;
    std::string title;
    std::string thumbnail;
    int32_t redeemPoint = 0;
};

} // namespace points
