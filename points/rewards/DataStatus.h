#pragma once

#include "foundation/text/EnumName.h"

namespace points {

// The publication state that the backend's operators set on an item; stored by member name.
enum class DataStatus {
    Draft = 0,
    Unpublished = 1,
    Published = 2,
};

inline constexpr foundation::EnumName<DataStatus, 3> DATA_STATUS_NAMES({"Draft", "Unpublished", "Published"});

} // namespace points
