/*
 * Fetches the settings pod from the provider, then initialises the data view where one is set.
 */
#include "accounts/SettingsPanelView.h"

#include "accounts/SettingPanelDataView.h"
#include "accounts/SettingsPanelPod.h"
#include "foundation/PodProvider.h"

namespace accounts {

void SettingsPanelView::Init() {
    Pod = &foundation::PodProvider::Instance().Get<SettingsPanelPod>();
    if (settingPanelDataView) {
        settingPanelDataView->Init();
    }
}

} // namespace accounts
