#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace help {

class AdviceCategoryReuseScrollview;
class AdvicePanelPod;

// The category screen's list: read anew at every entry to the screen, hidden on the others.
class AdviceCategoryListPanelView : public platform::runtime::Component {
public:
    void Init();
    void SpawnCell();

    // Scene field.
    platform::runtime::Handle<AdviceCategoryReuseScrollview> scrollView;

private:
    void SetListActive(bool active);

    AdvicePanelPod* advicePanelPod = nullptr;
};

} // namespace help
