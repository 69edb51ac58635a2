/*
 * Gives the shared tab logic its three particulars for credited awards: the tab state it answers
 * to, the time it sorts by and the list it reads.
 */
#include "points/history/HistoryRecievedPointPanelView.h"

#include "points/pointhistory/HistoryPointRepository.h"

namespace points {

HistoryRecievedPointPanelView::HistoryRecievedPointPanelView()
    : HistoryTabPanel(HistoryPanelState::RecievedPointPanel,
                      [](const HistoryPointBean& bean) { return bean.createTimestamp; }) {}

platform::rx::Observable<std::vector<HistoryPointBean>> HistoryRecievedPointPanelView::ReadList() {
    return historyPanelPod->HistoryPoints().GetAllHistoryPointList();
}

} // namespace points
