#pragma once

#include "home/personalize/PersonalizeState.h"
#include "home/state/HomeState.h"
#include "points/award/RewardPointType.h"

#include <optional>

namespace home {

class PersonalizePod;

// What one single-button prompt does when taken: the suggestion it presents, what the robot says,
// the cool-down or flag it starts, the section it opens, the nodes it moves to (at once, then
// 0.1 s later) and the award asked for 0.1 s after the last move.
struct PromptPlan {
    PersonalizeState state = PersonalizeState::None;
    const char* textKey = "";
    // A plain function, not a member pointer: GCC 12 with the sanitizers warns falsely on calls
    // through a member pointer here.
    void (*takeSuggestion)(PersonalizePod&) = nullptr;
    HomeState homeState = HomeState::Home;
    const char* nodeAtOnce = nullptr;
    const char* nodeLater = nullptr;
    std::optional<points::RewardPointType> award;
    bool logPoint = false;
    // The mood prompt also clears the pending action and offers the diary's tutorial.
    bool moodEntry = false;
};

} // namespace home
