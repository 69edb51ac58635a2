#pragma once

#include "foundation/text/EnumName.h"

namespace points {

// The history screen's tab; Close, the last member, is the value at start.
enum class HistoryPanelState {
    RedeemPanel = 0,
    RecievedPointPanel = 1,
    Close = 2,
};

inline constexpr foundation::EnumName<HistoryPanelState, 3>
    HISTORY_PANEL_STATE_NAMES({"RedeemPanel", "RecievedPointPanel", "Close"});

} // namespace points
