#pragma once

#include "foundation/list/BaseCell.h"
#include "platform/runtime/Handle.h"
#include "points/catalogue/RewardCellData.h"

namespace points {

class RewardCellView;

// A row of the reward list: the left tile and, for a row of two, the right one.
class RewardCellDataView : public foundation::BaseCell<RewardCellData> {
public:
    static constexpr const char* TILE_CATEGORY = "Reward";

    void UpdateContent(const RewardCellData& item) override;

    // Scene settings.
    platform::runtime::Handle<RewardCellView> cell_1;
    platform::runtime::Handle<RewardCellView> cell_2;
};

} // namespace points
