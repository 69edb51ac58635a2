#pragma once

#include "platform/backend/Value.h"
#include "points/award/RewardPointType.h"
#include "points/balance/BalancePointType.h"

#include <cstdint>
#include <string>

namespace points {

// One earning rule of "balances/point": the key names the kind, "type" the period.
class BalanceData {
public:
    BalanceData() = default;
    // Throws (failing the whole rules read) for a key that names no kind, a value that is not a
    // map, or a map without "title", "point", "count" or a known "type".
    BalanceData(const std::string& key, const platform::backend::Value& value);

    std::string title;
    int32_t point = 0;   // kept, never used: the backend decides what it credits
    int32_t count = 0;   // awards one period allows
    RewardPointType rewardType = RewardPointType::Register;
    BalancePointType balancePointType = BalancePointType::Once;
};

} // namespace points
