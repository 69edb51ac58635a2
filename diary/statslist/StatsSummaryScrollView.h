#pragma once

#include "diary/stats/StatsSummaryCellData.h"
#include "foundation/list/BaseController.h"

#include <memory>

namespace diary {

// The recycling list of a period's entries.
class StatsSummaryScrollView : public foundation::BaseController<std::shared_ptr<StatsSummaryCellData>> {
public:
    void InitScrollview(StatsSummaryItems items) { SetCellData(std::move(items)); }
};

} // namespace diary
