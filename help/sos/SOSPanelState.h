/*
 * Lists the SOS section's screens with the names that SOSGraphRule parses.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace help {

// The SOS section's screen.
enum class SOSPanelState {
    Close = 0,
    SelectTopic = 1,
    SelectMethod = 2,
    EmergencyCall = 3,
    SelectMethodCall = 4,
    SubmitStory = 5,
    SubmitStorySuccess = 6,
};

// Names follow the values' order, "SubmitStory" sixth for 5; a new member needs its name and a
// larger count.
inline constexpr foundation::EnumName<SOSPanelState, 7>
    SOS_PANEL_STATE_NAMES({"Close", "SelectTopic", "SelectMethod", "EmergencyCall", "SelectMethodCall",
                           "SubmitStory", "SubmitStorySuccess"});

} // namespace help
