#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace points {

class HistoryPanelPod;
class HistoryRecievedPointPanelView;
class HistoryRedeemPanelView;
class HistoryTopNavigatorPanelView;

// The history screen's root; the home scene initialises it once.
class HistoryPanelView : public platform::runtime::Component {
public:
    // The redeem tab, the received-points tab, then the tab bar.
    void Init();

    // Scene settings.
    platform::runtime::Handle<HistoryRedeemPanelView> historyRedeemPanelView;
    platform::runtime::Handle<HistoryRecievedPointPanelView> historyRecievedPointPanelView;
    platform::runtime::Handle<HistoryTopNavigatorPanelView> historyTopNavigatorPanelView;

private:
    HistoryPanelPod* historyPanelPod = nullptr;
};

} // namespace points
