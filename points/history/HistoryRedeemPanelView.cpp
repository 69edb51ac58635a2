/*
 * Ties the shared tab logic to redeemed rewards, sorted by redeem time and read through the pod's
 * repository.
 */
#include "points/history/HistoryRedeemPanelView.h"

#include "points/redeem/RedeemRepository.h"

namespace points {

HistoryRedeemPanelView::HistoryRedeemPanelView()
    : HistoryTabPanel(HistoryPanelState::RedeemPanel, [](const RedeemBean& bean) { return bean.redeemTime; }) {}

platform::rx::Observable<std::vector<RedeemBean>> HistoryRedeemPanelView::ReadList() {
    return historyPanelPod->Redeems().GetRedeemList();
}

} // namespace points
