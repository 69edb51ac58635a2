#pragma once

#include "foundation/text/EnumName.h"

namespace points {

// The period of an earning rule, read from the rule's "type" (once, daily, weekly, monthly,
// everyTime): BalancePointTypeExtension.
enum class BalancePointType {
    Once = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    EveryTime = 4,
};

inline constexpr foundation::EnumName<BalancePointType, 5> BALANCE_POINT_TYPE_NAMES(
    {"Once", "Daily", "Weekly", "Monthly", "EveryTime"});

} // namespace points
