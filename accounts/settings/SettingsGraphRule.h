#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace accounts {

class SettingsPanelPod;

// Navigation rule "Settings": a node word that is exactly a SettingsState member name sets the pod's
// state; any other word is ignored.
class SettingsGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Settings";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    SettingsPanelPod* settingsPanelPod = nullptr;
};

} // namespace accounts
