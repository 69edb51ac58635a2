/*
 * Ties the shared tab panel to point records and their list type: GetHistoryPoint starts the
 * base's Load, and ReadList overrides the base's source of records.
 */
#pragma once

#include "points/HistoryPointBean.h"
#include "points/HistoryRecievedPointReuseScrollView.h"
#include "points/HistoryTabPanel.h"

namespace points {

// The history's tab of credited awards.
class HistoryRecievedPointPanelView : public HistoryTabPanel<HistoryPointBean, HistoryRecievedPointReuseScrollView> {
public:
    HistoryRecievedPointPanelView();
    void GetHistoryPoint() { Load(); }

protected:
    platform::rx::Observable<std::vector<HistoryPointBean>> ReadList() override;
};

} // namespace points
