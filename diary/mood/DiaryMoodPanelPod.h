#pragma once

#include "diary/mood/DiaryMoodState.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace diary {

// The mood entry's screen state for the run; the navigation rule "DiaryMood" drives it.
class DiaryMoodPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentDiaryMoodState(DiaryMoodState state) { CurrentDiaryMoodState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<DiaryMoodState> CurrentDiaryMoodState{DiaryMoodState::Close};
};

} // namespace diary
