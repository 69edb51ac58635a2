/*
 * Lists the home scene's sections with fixed numbers and a matching table of their names.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace home {

// The section of the home scene that is shown.
enum class HomeState {
    Home = 0,
    Mood = 1,
    Quiz = 2,
    Stats = 3,
    Reward = 4,
    Profile = 5,
    FillData = 6,
    Settings = 7,
    SOS = 8,
    Advice = 9,
    History = 10,
};

// The names follow the values 0 to 10; a new section needs its name here and a larger count.
inline constexpr foundation::EnumName<HomeState, 11> HOME_STATE_NAMES({"Home", "Mood", "Quiz", "Stats", "Reward",
                                                                      "Profile", "FillData", "Settings", "SOS",
                                                                      "Advice", "History"});

} // namespace home
