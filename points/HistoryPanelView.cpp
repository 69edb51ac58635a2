/*
 * Starts the history screen by initialising its redeem tab, its received-points tab and its top
 * navigator in that order, skipping whichever is not set.
 */
#include "points/HistoryPanelView.h"

#include "points/HistoryRecievedPointPanelView.h"
#include "points/HistoryRedeemPanelView.h"
#include "points/HistoryTopNavigatorPanelView.h"

namespace points {

void HistoryPanelView::Init() {
    if (historyRedeemPanelView) historyRedeemPanelView->Init();
    if (historyRecievedPointPanelView) historyRecievedPointPanelView->Init();
    if (historyTopNavigatorPanelView) historyTopNavigatorPanelView->Init();
}

} // namespace points
