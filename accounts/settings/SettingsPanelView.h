#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace accounts {

class SettingPanelDataView;
class SettingsPanelPod;

// The settings panel's root in the home scene; the graph shows and hides it.
class SettingsPanelView : public platform::runtime::Component {
public:
    // Once per start of the home scene.
    void Init();

    // Scene setting.
    platform::runtime::Handle<SettingPanelDataView> settingPanelDataView;

private:
    SettingsPanelPod* Pod = nullptr;
};

} // namespace accounts
