#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace diary {

class DiaryMoodPanelPod;

// Navigation rule of the mood entry: node words that are exactly a DiaryMoodState member name
// set the pod's state; any other word is ignored.
class MoodDiaryGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "DiaryMood";

    // Takes the pod from the pod provider and sets PanelName.
    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    DiaryMoodPanelPod* diaryMoodPanelPod = nullptr;
};

} // namespace diary
