/*
 * Passes the sorted redeemed rewards on to the recycling list, by value so that they can be moved
 * in.
 */
#pragma once

#include "foundation/list/BaseController.h"
#include "points/redeem/RedeemBean.h"

#include <vector>

namespace points {

// The redeemed rewards' list.
class HistoryRedeemReuseScrollView : public foundation::BaseController<RedeemBean> {
public:
    void InitScrollview(std::vector<RedeemBean> list) { SetCellData(std::move(list)); }
};

} // namespace points
