/*
 * Binds the shared tab logic to credited awards and their list.
 */
#pragma once

#include "points/history/HistoryRecievedPointReuseScrollView.h"
#include "points/history/HistoryTabPanel.h"
#include "points/pointhistory/HistoryPointBean.h"

namespace points {

// The history's tab of credited awards.
class HistoryRecievedPointPanelView : public HistoryTabPanel<HistoryPointBean, HistoryRecievedPointReuseScrollView> {
public:
    HistoryRecievedPointPanelView();
    // Loads at once, whichever tab is current; Init must have run, since the read goes through the
    // pod.
    void GetHistoryPoint() { Load(); }

protected:
    platform::rx::Observable<std::vector<HistoryPointBean>> ReadList() override;
};

} // namespace points
