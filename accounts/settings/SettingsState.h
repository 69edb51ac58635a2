#pragma once

#include "foundation/text/EnumName.h"

namespace accounts {

// The settings section's state; Tutorial shows the home screen's tutorial list.
enum class SettingsState {
    Close = 0,
    Settings = 1,
    Tutorial = 2,
};

inline constexpr foundation::EnumName<SettingsState, 3> SETTINGS_STATE_NAMES({"Close", "Settings",
                                                                              "Tutorial"});

} // namespace accounts
