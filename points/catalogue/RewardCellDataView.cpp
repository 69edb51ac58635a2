#include "points/catalogue/RewardCellDataView.h"

#include "platform/ui/Button.h"
#include "points/catalogue/RewardCellView.h"

#include <utility>

namespace points {

void RewardCellDataView::UpdateContent(const RewardCellData& item) {
    const auto& list = item.rewardBeanList;
    if (list.empty()) {
        return;
    }
    const bool two = list.size() > 1;
    if (cell_2) cell_2->GetSceneObject().SetActive(two);
    if (cell_1) cell_1->Init(list[0]);
    if (two && cell_2) cell_2->Init(list[1]);
    // Tiles are named by the row they show, so a script can tap "the first row's left tile".
    for (auto [tile, side] : {std::pair{cell_1.Get(), "L"}, std::pair{cell_2.Get(), "R"}}) {
        if (tile && tile->CellButton) {
            tile->CellButton->SetCategoryAndName(TILE_CATEGORY, "RewardTile" + std::to_string(dataIndex) + side);
        }
    }
}

} // namespace points
