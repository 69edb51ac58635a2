#pragma once

#include "accounts/settings/SettingsState.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace accounts {

// The settings section's state for the run; the navigation rule "Settings" drives it.
class SettingsPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void ChangeCurrentSettingsState(SettingsState state) { CurrentSettingsState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<SettingsState> CurrentSettingsState{SettingsState::Close};
};

} // namespace accounts
