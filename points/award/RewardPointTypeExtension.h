#pragma once

#include "points/award/RewardPointType.h"

#include <array>
#include <optional>
#include <string>

namespace points {

// RewardPointType in the backend's lower-first form, in both directions.
class RewardPointTypeExtension {
public:
    static const std::array<RewardPointType, 15>& All();
    static std::string ToBackendName(RewardPointType type); // "diaryMood"
    // The first letter is raised, then the result must be a member name exactly: diaryMood and
    // DiaryMood give DiaryMood; diarymood, "" or none fail with std::invalid_argument.
    static RewardPointType FromBackendName(const std::optional<std::string>& name);
};

} // namespace points
