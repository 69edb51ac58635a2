#pragma once

#include "foundation/text/EnumName.h"

namespace help {

// Where the advice section was entered from; leaving it returns to Stats.
enum class AdviceEnterState {
    UnSelected = 0,
    Stats = 1,
};

inline constexpr foundation::EnumName<AdviceEnterState, 2> ADVICE_ENTER_STATE_NAMES({"UnSelected", "Stats"});

} // namespace help
