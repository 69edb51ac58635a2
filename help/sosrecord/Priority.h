#pragma once

#include "foundation/text/EnumName.h"

namespace help {

// How urgent the counsellors' notice of a request is; sent by member name.
enum class Priority {
    high = 0,
    low = 1,
};

inline constexpr foundation::EnumName<Priority, 2> PRIORITY_NAMES({"high", "low"});

} // namespace help
