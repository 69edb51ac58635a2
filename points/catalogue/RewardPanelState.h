/*
 * Names the reward screen's views; the strings must follow the enum's order, as Parse turns a name
 * into a member.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace points {

// The reward screen's view.
enum class RewardPanelState {
    Close = 0,
    RewardListPanel = 1,
    RewardDetailPanel = 2,
    RewardCodePanel = 3,
};

inline constexpr foundation::EnumName<RewardPanelState, 4>
    REWARD_PANEL_STATE_NAMES({"Close", "RewardListPanel", "RewardDetailPanel", "RewardCodePanel"});

} // namespace points
