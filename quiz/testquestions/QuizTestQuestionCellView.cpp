/*
 * Shows one question of a reused list cell and turns taps into scores. UpdateContent fills the
 * texts and buttons, lays them out, and then marks the answer the pod holds for this question. A
 * tap stores the score in the pod first and then marks the choice, so the pod keeps the answer
 * when the cell moves on to another question. The advice pop-up opens either from the tapped
 * advice choice or from the info button.
 */
#include "quiz/testquestions/QuizTestQuestionCellView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/testanswers/QuizTestPod.h"
#include "quiz/testquestions/QuizTestInfoCellView.h"

#include <string>

namespace quiz {

using platform::runtime::Handle;
using platform::tween::Tweens;

// UpdateContent calls this on first use and isInit stops it from running again; a second run would
// add another subscription.
void QuizTestQuestionCellView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizTestPod = &provider.Get<QuizTestPod>();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    Handle<QuizTestQuestionCellView> self(this);
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([self](QuizPanelState state) {
            // Leaving the question panel clears only the cell's own marks; the scores in the pod
            // are not touched here.
            if (!self || state == QuizPanelState::QuizTestQuestionPanel) return;
            self->isSelected = false;
            self->selectID = 0;
        })
        .AddTo(*this);
    if (infoButton) {
        infoButton->RemoveAllListeners();
        infoButton->AddListener([self] {
            if (self) self->PopupActive(false);
        });
    }
    isInit = true;
}

void QuizTestQuestionCellView::UpdateContent(const QuizTestQuestionCellBean& item) {
    if (!isInit) Init();
    // Copied, because later taps and the pop-up read it after this call has returned.
    DataCell = item.Data;
    // Keyed by position, as the save is: content whose orders skip a number still restores and
    // saves each answer to its own question.
    cellID = dataIndex + 1;
    if (questionText) questionText->SetText(DataCell.questionText);

    Handle<QuizTestQuestionCellView> self(this);
    for (size_t i = 0; i < choiceList.size(); ++i) {
        QuizTestButtonSelectView* button = choiceList[i].Get();
        if (!button) continue;
        if (i >= DataCell.choices.size()) {
            // More buttons than choices: the rest are hidden. More choices than buttons: the
            // extra choices are not offered.
            button->GetSceneObject().SetActive(false);
            continue;
        }
        button->GetSceneObject().SetActive(true);
        const auto index = static_cast<int32_t>(i);
        const int32_t score = DataCell.choices[i].score;
        // Named by question and choice, as the cells are reused down the list.
        if (button->choiceButton) {
            button->choiceButton->SetCategoryAndName(button->choiceButton->Category(),
                                                     "QuizTestQuestion" + std::to_string(cellID) + "Choice" + std::to_string(index));
        }
        // The tap action and the load action both store the score; only the tap may open the
        // advice. Index and score are captured by value, while cellID is read when the action
        // runs, so both actions have to be replaced whenever the cell takes a new question.
        button->UpdateView(
            index, DataCell.choices[i].choiceText, DataCell.choices[i].sizeImage,
            [self, index, score] {
                if (!self) return;
                self->quizTestPod->AddScore(self->cellID, index, score);
                self->Select(index, true);
            },
            [self, index, score] {
                if (!self) return;
                self->quizTestPod->AddScore(self->cellID, index, score);
                self->Select(index, false);
            });
    }
    // A reused cell may still be faint from an answered question, so it returns to full alpha
    // before the answer is looked up.
    if (cellCanvasGroup) cellCanvasGroup->SetAlpha(1);
    isSelected = false;

    const bool finish = item.Type == QuizTestQuestionCellType::FinishedButton;
    if (resultButton) {
        resultButton->GetSceneObject().SetActive(finish);
        if (finish) SetFinishedButtonCallback(item.FinishButtonCallBack);
    }
    if (infoButton) infoButton->GetSceneObject().SetActive(DataCell.HasAdvice());
    // Has to follow the loop above, since it skips inactive buttons and reads the heights that
    // UpdateView chose.
    Layout(finish);
    // Comes last, as the resets above would undo it. It calls Select directly, not the load
    // action, because the score is already in the pod.
    if (const QuizTestQuestionScoreBean* answer = quizTestPod->FindScore(cellID)) Select(answer->choiceID, false);
}

void QuizTestQuestionCellView::SetFinishedButtonCallback(std::function<void()> callback) {
    if (!resultButton) return;
    resultButton->RemoveAllListeners();
    resultButton->AddListener(std::move(callback));
}

// Marks the button whose ChoiceID equals id and unmarks the other active ones, so changing an
// answer leaves one choice marked.
void QuizTestQuestionCellView::Select(int32_t id, bool allowPopup) {
    selectID = id;
    isSelected = true;
    for (const auto& handle : choiceList) {
        QuizTestButtonSelectView* button = handle.Get();
        if (!button || !button->GetSceneObject().ActiveSelf()) continue;
        if (cellCanvasGroup) cellCanvasGroup->SetAlpha(ANSWERED_ALPHA);
        button->SetSelect(button->ChoiceID == id);
    }
    if (allowPopup && id == DataCell.indexChoiceShowAdvice && DataCell.HasAdvice()) PopupActive(true);
}

void QuizTestQuestionCellView::PopupActive(bool withHeader) {
    if (!PopupInfo) return;
    // Filled on each opening, since the pop-up takes the question and header choice of this call.
    PopupInfo->Init(DataCell, withHeader);
    PopupInfo->GetSceneObject().SetActive(true);
    Handle<platform::ui::CanvasGroup> background = bgPopUpimage;
    if (background) {
        Tweens::To<float>([background] { return background ? background->Alpha() : 1.0f; },
                          [background](float a) { if (background) background->SetAlpha(a); }, 1.0f, OPEN_FADE_SECONDS)
            .SetLink(PopupInfo->GetSceneObject());
    }
    Handle<platform::runtime::SceneObject> content = popUpContent;
    if (content) {
        Tweens::To<float>([content] { return content ? content->LocalScale().x : 1.0f; },
                          [content](float s) { if (content) content->SetLocalScale({s, s}); }, 1.0f, OPEN_SCALE_SECONDS)
            .SetEase(platform::tween::Ease::InOutBack)
            .SetLink(PopupInfo->GetSceneObject());
    }
}

// Stacks the active buttons downwards by their own heights. The first sits at 32 + 150 + 16 = 198;
// if it is 100 high, the next sits at 198 + 100 + 16 = 314. Hidden buttons take no space.
void QuizTestQuestionCellView::Layout(bool finish) {
    float y = PADDING + QUESTION_HEIGHT + CHOICE_SPACING;
    for (const auto& handle : choiceList) {
        QuizTestButtonSelectView* button = handle.Get();
        if (!button || !button->GetSceneObject().ActiveSelf()) continue;
        auto& rect = platform::ui::RectTransform::Of(button->GetSceneObject());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
        y += button->Height() + CHOICE_SPACING;
    }
    if (finish && resultButton) {
        auto& rect = platform::ui::RectTransform::Of(resultButton->GetSceneObject());
        // y already includes one spacing after the last button, so the finish button gets a double
        // gap of 32.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -(y + CHOICE_SPACING)});
    }
}

} // namespace quiz
