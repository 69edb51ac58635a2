/*
 * Pairs the profile panel's states with the words ProfileGraphRule parses into them.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace accounts {

// The profile panel's part shown.
enum class ProfilePanelState {
    Close = 0,
    Profile = 1,
    ProfileEdit = 2,
};

// Names stand in the order of the enum values, Close first.
inline constexpr foundation::EnumName<ProfilePanelState, 3> PROFILE_PANEL_STATE_NAMES({"Close", "Profile",
                                                                                       "ProfileEdit"});

} // namespace accounts
