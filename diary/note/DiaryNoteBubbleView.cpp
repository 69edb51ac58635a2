/*
 * Runs the reason and note step on top of the shared DiaryMoodPanelPod. A chosen reason travels
 * through the pod: its CurrentSelectReason comes back to OnReason, which marks the matching cell,
 * while typed text reaches OnNoteChanged directly. Both end in ApplySubmitRule, which decides
 * whether the button can be pressed. SubmitMood copies the note into the pod, saves, logs the
 * event, clears the step and navigates on; a failure goes to the error factory with a retry.
 */
#include "diary/note/DiaryNoteBubbleView.h"

#include "diary/mood/DiaryMoodPanelPod.h"
#include "diary/note/DiaryNoteCellPod.h"
#include "diary/note/DiaryNoteCellView.h"
#include "foundation/analytics/AnalyticManager.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace diary {

void DiaryNoteBubbleView::Init(const DiaryNoteCellDataList& cellList) {
    diaryMoodPod = &foundation::PodProvider::Instance().Get<DiaryMoodPanelPod>();
    diaryNoteCellViewList.clear();
    if (submitButton) {
        submitButton->AddListener([this] { SubmitMood(); });
    }
    // The cells are made before the subscription to CurrentSelectReason below, because OnReason
    // finds a reason's cell by searching this list.
    if (cellTemplate && cellParent) {
        for (const DiaryNoteCellData& data : cellList.diaryNoteCellDataList) {
            DiaryNoteCellView& cell = cellTemplate(*cellParent.Get());
            cell.Init(data.spritePath, data.name);
            diaryNoteCellViewList.emplace_back(&cell);
        }
    }
    if (noteInputField) {
        NoteinputFieldTextInfo = noteInputField->TextComponent();
        noteInputField->OnValueChanged().AddListener([this](const std::string& text) { OnNoteChanged(text); });
    }
    ApplyScrollbarRule();
    diaryMoodPod->CurrentSelectReason.AsObservable()
        .Subscribe([this](const std::string& reason) { OnReason(reason); })
        .AddTo(*this);
    diaryMoodPod->CurrentDiaryMoodState.AsObservable()
        .Subscribe([this](DiaryMoodState state) {
            // Entering the step clears what an abandoned entry left behind, so going back to the
            // mood step and returning starts with no reason and an empty note.
            if (state != DiaryMoodState::DiaryNotePanel) {
                return;
            }
            if (reasonScrollRect) {
                reasonScrollRect->SetNormalizedPosition({0, 1});
            }
            ResetSelectedReasonAndNote();
        })
        .AddTo(*this);
    diaryMoodPod->CurrentSelectEmoticon.AsObservable()
        .Subscribe([this](DiaryEmoticonState mood) {
            // The mood is set back to None while the state is already Close; this test keeps that
            // reset from touching the header. A mood without an entry in the icon list leaves the
            // present sprite in place.
            if (diaryMoodPod->CurrentDiaryMoodState.Value() == DiaryMoodState::Close || !headerEmoticonImage) {
                return;
            }
            for (const EmoticonIconDict& entry : emoticonIconList) {
                if (entry.emoticonState == mood) {
                    headerEmoticonImage->SetSprite(entry.icon);
                    return;
                }
            }
        })
        .AddTo(*this);
    // The note flag stays false until the field reports text, so the button starts out disabled.
    ApplySubmitRule();
}

void DiaryNoteBubbleView::OnReason(const std::string& reason) {
    // Unselecting comes before selecting because both may hit the same cell: choose A, clear it,
    // choose A again, and previousSelectedCell is still A. In the reverse order A would end up
    // UnSelected.
    if (previousSelectedCell && previousSelectedCell->Pod()) {
        previousSelectedCell->Pod()->ChangeSelectState(DiaryNoteCellState::UnSelected);
    }
    DiaryNoteCellView* found = nullptr;
    for (const auto& cell : diaryNoteCellViewList) {
        if (cell && cell->Pod() && cell->Pod()->CellName == reason) {
            found = cell.Get();
            break;
        }
    }
    // A reason that no cell carries, such as the empty one after a toggle off, leaves no cell
    // selected and disables the button.
    if (found) {
        previousSelectedCell = found;
        found->Pod()->ChangeSelectState(DiaryNoteCellState::Selected);
        isReasonSelected = true;
    } else {
        isReasonSelected = false;
    }
    ApplySubmitRule();
}

void DiaryNoteBubbleView::OnNoteChanged(const std::string& text) {
    isNoteInputFieldNotEmpty = !text.empty();
    ApplySubmitRule();
    ApplyScrollbarRule();
}

void DiaryNoteBubbleView::ApplySubmitRule() {
    if (submitButton) {
        submitButton->SetInteractable(isReasonSelected && isNoteInputFieldNotEmpty);
    }
}

void DiaryNoteBubbleView::ApplyScrollbarRule() {
    if (!inputFieldScrollbar) {
        return;
    }
    // An empty field hides the scrollbar whatever the line count says. With text, 3 lines keep it
    // hidden and 4 show it; without a text component the count is 0 and it stays hidden.
    const bool empty = !noteInputField || noteInputField->GetText().empty();
    const int lines = NoteinputFieldTextInfo ? NoteinputFieldTextInfo->LineCount() : 0;
    inputFieldScrollbar->SetActive(!empty && lines > SCROLLBAR_LINES);
}

void DiaryNoteBubbleView::SubmitMood() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    // Typing does not write to the pod, so the note is copied here, and before the subscription
    // below, which is when SubmitDiaryMood reads it.
    diaryMoodPod->SetCurrentNote(noteInputField ? noteInputField->GetText() : std::string());
    platform::runtime::Handle<DiaryNoteBubbleView> self(this);
    diaryMoodPod->SubmitDiaryMood()
        .Subscribe(
            [self](platform::rx::Unit) {
                if (!self) {
                    return;
                }
                // The event is logged before next can run, since next clears the reason and the
                // event would carry an empty one.
                DiaryMoodPanelPod& pod = *self->diaryMoodPod;
                foundation::AnalyticManager::Instance().LogEvent(
                    ANALYTICS_EVENT, {{"emotion", ToString(pod.CurrentSelectEmoticon.Value())},
                                      {"reason", pod.CurrentSelectReason.Value()}});
                auto next = [self] {
                    if (!self) {
                        return;
                    }
                    self->ResetSelectedReasonAndNote();
                    foundation::HomeGraphStateController::Instance().GotoNodeByName(THANK_YOU_NODE);
                };
                foundation::APILoading& loading = foundation::APILoading::Instance();
                loading.HideAPILoading(true, next);
                // Another request still holds the overlay and the hide dropped the callback:
                // the entry is saved, so the flow goes on without waiting for it.
                if (loading.ShowCount() > 0) {
                    next();
                }
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // The retry runs the whole SubmitMood again: it shows the overlay anew, which is
                // why it was hidden first, and takes the note from the field as it stands then.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) {
                        self->SubmitMood();
                    }
                });
            })
        .AddTo(*this);
}

void DiaryNoteBubbleView::ResetSelectedReasonAndNote() {
    if (noteInputField) {
        noteInputField->SetText("");
    }
    // Clearing the reason reaches OnReason when one was chosen, which unselects its cell and
    // disables the button.
    diaryMoodPod->SetCurrentSelectReason("");
    diaryMoodPod->SetCurrentNote("");
}

} // namespace diary
