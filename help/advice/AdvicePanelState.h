/*
 * Names the advice section's screens and pairs them with the words AdviceGraphRule parses.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace help {

// The advice section's screen.
enum class AdvicePanelState {
    Close = 0,
    Exit = 1,
    AdviceCategoryPanel = 2,
    AdvicePanel = 3,
    AdviceDetailPanel = 4,
};

// The names stand in the order of the values 0 to 4.
inline constexpr foundation::EnumName<AdvicePanelState, 5>
    ADVICE_PANEL_STATE_NAMES({"Close", "Exit", "AdviceCategoryPanel", "AdvicePanel", "AdviceDetailPanel"});

} // namespace help
