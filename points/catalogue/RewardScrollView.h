#pragma once

#include "foundation/list/BaseController.h"
#include "points/catalogue/RewardCellData.h"

#include <vector>

namespace points {

// The reward list: rows of two tiles over a recycling pool of row views.
class RewardScrollView : public foundation::BaseController<RewardCellData> {
public:
    // The rows become the list's data; the list starts again from its first row.
    void InitScrollview(std::vector<RewardCellData> rewardCellData) { SetCellData(std::move(rewardCellData)); }
};

} // namespace points
