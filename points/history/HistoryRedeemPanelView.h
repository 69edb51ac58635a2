/*
 * Binds the shared tab logic to redeemed rewards and their list.
 */
#pragma once

#include "points/history/HistoryRedeemReuseScrollView.h"
#include "points/history/HistoryTabPanel.h"
#include "points/redeem/RedeemBean.h"

namespace points {

// The history's tab of redeemed rewards.
class HistoryRedeemPanelView : public HistoryTabPanel<RedeemBean, HistoryRedeemReuseScrollView> {
public:
    HistoryRedeemPanelView();
    // Loads without looking at the current tab; Init must have fetched the pod first.
    void GetAleadyRedeem() { Load(); }

protected:
    platform::rx::Observable<std::vector<RedeemBean>> ReadList() override;
};

} // namespace points
