#pragma once

#include "points/balance/BalancePointType.h"

#include <optional>
#include <string>

namespace points {

// BalancePointType in the backend's lower-first form, in both directions (as RewardPointTypeExtension).
class BalancePointTypeExtension {
public:
    static std::string ToBackendName(BalancePointType type); // "everyTime"
    static BalancePointType FromBackendName(const std::optional<std::string>& name);
};

} // namespace points
