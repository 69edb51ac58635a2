#pragma once

#include "foundation/list/BaseCell.h"
#include "platform/runtime/Handle.h"
#include "points/pointhistory/HistoryPointBean.h"

namespace platform::ui {
class Text;
}

namespace points {

class HistoryPanelPod;

// A credited award in the history: points, title and Thai date.
class HistoryRecievedPointCellView : public foundation::BaseCell<HistoryPointBean> {
public:
    void UpdateContent(const HistoryPointBean& item) override;
    void Init();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> plusScoreText;
    platform::runtime::Handle<platform::ui::Text> titleText;
    platform::runtime::Handle<platform::ui::Text> dateText;

private:
    HistoryPanelPod* historyPanelPod = nullptr;
    bool isInit = false;
};

} // namespace points
