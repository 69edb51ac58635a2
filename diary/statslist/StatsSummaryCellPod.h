#pragma once

#include "diary/stats/StatsSummaryCellData.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace diary {

// What one list cell shows.
struct StatsSummaryCellPod {
    platform::rx::ReactiveProperty<StatsSummaryCellType> CurrentCellType{StatsSummaryCellType::DialyCell};
    std::shared_ptr<StatsSummaryCellData> CellData;
};

} // namespace diary
