/*
 * Builds the settings' tutorial list when the settings state first becomes Tutorial. Init
 * subscribes to that state, and CreateCells then makes one entry per tutorial from the list the
 * pod holds, which TutorialsManager puts there once loaded.
 */
#include "home/tutorial/AllTutorialPanelView.h"

#include "accounts/settings/SettingsPanelPod.h"
#include "foundation/providers/PodProvider.h"
#include "home/tutorial/AllTutorialCellView.h"
#include "home/tutorial/TutorialsPod.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace home {

void AllTutorialPanelView::Init() {
    isCreateCell = false;
    tutorialsPod = &foundation::PodProvider::Instance().Get<TutorialsPod>();
    statePod = &foundation::PodProvider::Instance().Get<accounts::SettingsPanelPod>();
    statePod->CurrentSettingsState.AsObservable()
        .Subscribe([this](accounts::SettingsState state) {
            if (state == accounts::SettingsState::Tutorial && !isCreateCell) CreateCells();
        })
        .AddTo(*this);
}

platform::runtime::Color AllTutorialPanelView::NextBackground() {
    const platform::runtime::Color colour = cellBackground[static_cast<size_t>(cellBackgroundCount)];
    // Wraps after the last colour: from 4 back to 0, so a sixth entry looks like the first.
    cellBackgroundCount = cellBackgroundCount == BACKGROUND_COUNT - 1 ? 0 : cellBackgroundCount + 1;
    return colour;
}

void AllTutorialPanelView::CreateCells() {
    if (!tutorialsPod->tutorialsDataList) {
        // Made the next time the list is entered.
        platform::runtime::Log::Warning("Tutorials: the list is not loaded yet");
        return;
    }
    // Set only past the check above, so an entry before the list has loaded leaves the next one
    // free to try again.
    isCreateCell = true;
    cellBackgroundCount = 0;
    const auto& list = *tutorialsPod->tutorialsDataList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!cellParent || !tutorialCellView) break;
        AllTutorialCellView& cell = tutorialCellView.Instantiate(cellParent.Get());
        // Entries run downwards from the parent: at a pitch of 180 the third, i = 2, sits at -360.
        platform::ui::RectTransform::Of(cell.GetSceneObject()).SetAnchoredPosition({0, -static_cast<float>(i) * cellPitch});
        cell.Init(static_cast<int>(i), list[i], NextBackground());
    }
}

} // namespace home
