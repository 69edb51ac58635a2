/*
 * Fetches the shared SettingsPanelPod, then passes initialisation on to the data view, if its
 * handle is set.
 */
#include "accounts/settings/SettingsPanelView.h"

#include "accounts/settings/SettingPanelDataView.h"
#include "accounts/settings/SettingsPanelPod.h"
#include "foundation/providers/PodProvider.h"

namespace accounts {

void SettingsPanelView::Init() {
    Pod = &foundation::PodProvider::Instance().Get<SettingsPanelPod>();
    if (settingPanelDataView) {
        settingPanelDataView->Init();
    }
}

} // namespace accounts
