#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace help {

class AdviceCategoryListPanelView;
class AdviceDetailPanelView;
class AdviceListPanelView;
class AdvicePanelPod;

// The advice section's root in the home scene: initialises its three screens once, in order, and
// on Exit after an entry from the statistics returns to the statistics state that was left.
class AdvicePanelView : public platform::runtime::Component {
public:
    static constexpr const char* EXIT_FROM_ADVICE_NODE = "Home/Stats/ExitFromAdvice";

    // Called once by the home scene's root while it initialises its panels.
    void Init();
    // From statistics only: back to the home's statistics section, then a frame later to the
    // statistics state the pod still holds. Otherwise nothing.
    void ExitToPreviousNode();

    // Scene fields.
    platform::runtime::Handle<AdviceCategoryListPanelView> adviceCategoryListPanelView;
    platform::runtime::Handle<AdviceListPanelView> adviceListPanelView;
    platform::runtime::Handle<AdviceDetailPanelView> adviceDetailPanelView;

private:
    AdvicePanelPod* pod = nullptr;
};

} // namespace help
