#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "points/history/HistoryNoDataState.h"

namespace points {

// One history tab's no-data state; each no-data view makes its own.
class HistoryNoDataPod {
public:
    platform::rx::ReactiveProperty<HistoryNoDataState> CurrentHistoryNoDataState{HistoryNoDataState::Close};
};

} // namespace points
