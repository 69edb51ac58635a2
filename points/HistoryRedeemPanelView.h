/*
 * Ties the shared tab panel to redeem records and their list type: GetAleadyRedeem starts the
 * base's Load, and ReadList overrides the base's source.
 */
#pragma once

#include "points/HistoryRedeemReuseScrollView.h"
#include "points/HistoryTabPanel.h"
#include "points/RedeemBean.h"

namespace points {

// The history's tab of redeemed rewards.
class HistoryRedeemPanelView : public HistoryTabPanel<RedeemBean, HistoryRedeemReuseScrollView> {
public:
    HistoryRedeemPanelView();
    void GetAleadyRedeem() { Load(); }

protected:
    platform::rx::Observable<std::vector<RedeemBean>> ReadList() override;
};

} // namespace points
