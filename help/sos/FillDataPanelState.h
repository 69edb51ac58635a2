/*
 * Lists the form's states and their texts; the texts stand in the order of the values, 0 to 2.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace help {

// The personal-data form's state.
enum class FillDataPanelState {
    Close = 0,
    SOSFillDataPanel = 1,
    RewardFillDataPanel = 2,
};

inline constexpr foundation::EnumName<FillDataPanelState, 3>
    FILL_DATA_PANEL_STATE_NAMES({"Close", "SOSFillDataPanel", "RewardFillDataPanel"});

} // namespace help
