/*
 * Passes the records on to the base controller, moving the by-value list so that handing it over
 * makes no further copy.
 */
#pragma once

#include "foundation/BaseController.h"
#include "points/HistoryPointBean.h"

#include <vector>

namespace points {

// The credited awards' list.
class HistoryRecievedPointReuseScrollView : public foundation::BaseController<HistoryPointBean> {
public:
    void InitScrollview(std::vector<HistoryPointBean> list) { SetCellData(std::move(list)); }
};

} // namespace points
