/*
 * Starts the two tabs and the tab bar, each of which subscribes itself to the shared tab state; a
 * part not set in the scene is skipped.
 */
#include "points/history/HistoryPanelView.h"

#include "points/history/HistoryRecievedPointPanelView.h"
#include "points/history/HistoryRedeemPanelView.h"
#include "points/history/HistoryTopNavigatorPanelView.h"

namespace points {

void HistoryPanelView::Init() {
    if (historyRedeemPanelView) historyRedeemPanelView->Init();
    if (historyRecievedPointPanelView) historyRecievedPointPanelView->Init();
    if (historyTopNavigatorPanelView) historyTopNavigatorPanelView->Init();
}

} // namespace points
