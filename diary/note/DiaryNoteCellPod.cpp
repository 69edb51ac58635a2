/*
 * Ties one named reason cell to the shared mood pod.
 */
#include "diary/note/DiaryNoteCellPod.h"

#include "diary/mood/DiaryMoodPanelPod.h"
#include "foundation/providers/PodProvider.h"

namespace diary {

DiaryNoteCellPod::DiaryNoteCellPod(std::string cellName)
    : CellName(std::move(cellName)), diaryMoodPanelPod(foundation::PodProvider::Instance().Get<DiaryMoodPanelPod>()) {}

// Works as a toggle: an UnSelected cell sends its name, any other state sends an empty reason.
// CurrentSelectState is not changed here; DiaryNoteBubbleView::OnReason does that when the pod
// reports the new reason.
void DiaryNoteCellPod::SetThisAsCurrentReason() {
    diaryMoodPanelPod.SetCurrentSelectReason(CurrentSelectState.Value() == DiaryNoteCellState::UnSelected ? CellName
                                                                                                          : std::string());
}

} // namespace diary
