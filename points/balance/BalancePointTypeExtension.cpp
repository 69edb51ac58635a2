/*
 * Applies the shared lower-first conversion to the period names, so "weekly" reads as Weekly and a
 * name outside the table throws.
 */
#include "points/balance/BalancePointTypeExtension.h"

#include "points/award/LowerFirstName.h"

namespace points {

std::string BalancePointTypeExtension::ToBackendName(BalancePointType type) {
    return LowerFirstName::Of(BALANCE_POINT_TYPE_NAMES, type, "BalancePointType");
}

BalancePointType BalancePointTypeExtension::FromBackendName(const std::optional<std::string>& name) {
    return LowerFirstName::Parse(BALANCE_POINT_TYPE_NAMES, name, "BalancePointType");
}

} // namespace points
