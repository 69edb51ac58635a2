/*
 * Passes the sorted awards on to the recycling list, taking them by value so that a caller can
 * move its list in.
 */
#pragma once

#include "foundation/list/BaseController.h"
#include "points/pointhistory/HistoryPointBean.h"

#include <vector>

namespace points {

// The credited awards' list.
class HistoryRecievedPointReuseScrollView : public foundation::BaseController<HistoryPointBean> {
public:
    void InitScrollview(std::vector<HistoryPointBean> list) { SetCellData(std::move(list)); }
};

} // namespace points
