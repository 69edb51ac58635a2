#pragma once

#include "diary/note/DiaryNoteCellState.h"
#include "platform/rx/ReactiveProperty.h"

#include <string>

namespace diary {

class DiaryMoodPanelPod;

// One reason cell's state; owned by its cell view.
class DiaryNoteCellPod {
public:
    explicit DiaryNoteCellPod(std::string cellName);

    // A press toggles: this cell's name becomes the entry's reason, or the reason is cleared
    // when this cell is the chosen one.
    void SetThisAsCurrentReason();
    void ChangeSelectState(DiaryNoteCellState state) { CurrentSelectState.SetValue(state); }

    platform::rx::ReactiveProperty<DiaryNoteCellState> CurrentSelectState{DiaryNoteCellState::UnSelected};
    std::string CellName;

private:
    DiaryMoodPanelPod& diaryMoodPanelPod;
};

} // namespace diary
