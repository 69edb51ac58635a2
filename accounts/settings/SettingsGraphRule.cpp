/*
 * Turns the words of the navigation graph into state changes on the shared SettingsPanelPod.
 */
#include "accounts/settings/SettingsGraphRule.h"

#include "accounts/settings/SettingsPanelPod.h"
#include "foundation/providers/PodProvider.h"

namespace accounts {

void SettingsGraphRule::Init() {
    settingsPanelPod = &foundation::PodProvider::Instance().Get<SettingsPanelPod>();
    PanelName = PANEL_NAME;
}

void SettingsGraphRule::SetState(const std::string& graphState) {
    const auto state = SETTINGS_STATE_NAMES.Parse(graphState);
    // Before Init the pod is null, so even a valid word is dropped.
    if (state && settingsPanelPod) {
        settingsPanelPod->ChangeCurrentSettingsState(*state);
    }
}

} // namespace accounts
