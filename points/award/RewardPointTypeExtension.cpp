/*
 * Lists the reward kinds and converts them to and from backend names, using LowerFirstName with
 * the table declared beside the enum.
 */
#include "points/award/RewardPointTypeExtension.h"

#include "points/award/LowerFirstName.h"

namespace points {

const std::array<RewardPointType, 15>& RewardPointTypeExtension::All() {
    static const std::array<RewardPointType, 15> all = [] {
        std::array<RewardPointType, 15> values{};
        for (size_t index = 0; index < values.size(); ++index) {
            // The cast needs the enumerators to run from 0 to 14 without gaps; a new kind must
            // also raise the array size and extend the name table.
            values[index] = static_cast<RewardPointType>(index);
        }
        return values;
    }();
    return all;
}

std::string RewardPointTypeExtension::ToBackendName(RewardPointType type) {
    return LowerFirstName::Of(REWARD_POINT_TYPE_NAMES, type, "RewardPointType");
}

RewardPointType RewardPointTypeExtension::FromBackendName(const std::optional<std::string>& name) {
    return LowerFirstName::Parse(REWARD_POINT_TYPE_NAMES, name, "RewardPointType");
}

} // namespace points
