/*
 * Passes the navigation graph's words on to the mood pod as states; Init must run before SetState,
 * which drops every word while the pod pointer is null.
 */
#include "diary/mood/MoodDiaryGraphRule.h"

#include "diary/mood/DiaryMoodPanelPod.h"
#include "foundation/providers/PodProvider.h"

namespace diary {

void MoodDiaryGraphRule::Init() {
    diaryMoodPanelPod = &foundation::PodProvider::Instance().Get<DiaryMoodPanelPod>();
    PanelName = PANEL_NAME;
}

void MoodDiaryGraphRule::SetState(const std::string& graphState) {
    auto state = DIARY_MOOD_STATE_NAMES.Parse(graphState);
    if (state && diaryMoodPanelPod) {
        diaryMoodPanelPod->SetCurrentDiaryMoodState(*state);
    }
}

} // namespace diary
