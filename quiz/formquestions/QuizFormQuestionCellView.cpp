/*
 * Draws one item of the question list, either a question with its answer buttons or the finish
 * button, in a cell that is reused as the list scrolls. Since a cell may have shown something else
 * before, SetUI sets visibility, opacity and listeners anew for each item. A tap records the
 * answer in the shared QuizFormPod and then highlights it; when the question is drawn again, the
 * highlight is rebuilt from the pod's SummaryScore, so no answer lives in the cell itself.
 */
#include "quiz/formquestions/QuizFormQuestionCellView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/shell/QuizPanelPod.h"

#include <string>

namespace quiz {

// The pods are looked up on first use, before SetUI needs them.
void QuizFormQuestionCellView::UpdateContent(const QuizFormQuestionCellBean& item) {
    if (!isInit) Init();
    SetUI(item);
}

void QuizFormQuestionCellView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizFormPod = &provider.Get<QuizFormPod>();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    isInit = true;
}

void QuizFormQuestionCellView::SetShown(bool question) {
    if (headerText) headerText->GetSceneObject().SetActive(question);
    if (divider) divider->SetActive(question);
    if (choiceGroup) choiceGroup->SetActive(question);
    if (finishedButton) finishedButton->GetSceneObject().SetActive(!question);
}

void QuizFormQuestionCellView::SetUI(const QuizFormQuestionCellBean& item) {
    if (item.Type == QuizFormQuestionCellType::FinishedButton || !item.Data) {
        SetShown(false);
        if (cellCanvasGroup) cellCanvasGroup->SetAlpha(1);
        if (finishedButton) {
            // A reused cell still has the listener of its last use; without the removal one tap
            // would run the finish step several times.
            finishedButton->RemoveAllListeners();
            finishedButton->AddListener(item.FinishButtonCallback);
        }
        return;
    }
    const QuizFormQuestionBean& question = *item.Data;
    SetShown(true);
    // Must come before SpawnQuestion, which puts the id into the button names, and before the
    // search in SummaryScore, whose entries are matched by this order number.
    cellID = question.order;
    if (headerText) headerText->SetText(question.questionText);
    SpawnQuestion(question.choices);
    // Full opacity first, then SetSelect dims the cell if an answer is found. The other way round,
    // an answered question would look unanswered.
    if (cellCanvasGroup) cellCanvasGroup->SetAlpha(1);
    for (const QuizFormQuestionScoreBean& answer : quizFormPod->SummaryScore) {
        if (answer.id == cellID) {
            SetSelect(answer.choiceID);
            break;
        }
    }
}

void QuizFormQuestionCellView::SpawnQuestion(const std::vector<QuizFormChoiceBean>& quizChoiceList) {
    if (choiceList.empty()) return;
    platform::runtime::Handle<QuizFormQuestionCellView> self(this);
    size_t shown = 0;
    // Runs to the shorter of the two lists. With 3 answers and 5 buttons, buttons 0 to 2 are
    // filled, shown ends at 3 and the next loop hides 3 and 4; answers beyond the last button are
    // not drawn.
    for (size_t i = 0; i < quizChoiceList.size() && i < choiceList.size(); ++i, ++shown) {
        QuizFormQuestionSelectButtonView* button = choiceList[i].Get();
        if (!button) continue;
        button->GetSceneObject().SetActive(true);
        const auto index = static_cast<int32_t>(i);
        // Named by question and answer, as the cells are reused down the list.
        if (button->selectButton) {
            button->selectButton->SetCategoryAndName(button->selectButton->Category(),
                                                     "QuizFormQuestion" + std::to_string(cellID) + "Choice" + std::to_string(index));
        }
        const int32_t score = quizChoiceList[i].score;
        // The index and score are fixed at this point, while cellID is read at the tap. Both
        // change together, since SetUI sets the id and refills the buttons in one go.
        button->UpdateView(index, quizChoiceList[i].choiceText, quizChoiceList[i].sizeImage, [self, index, score] {
            if (!self) return;
            self->quizFormPod->AddScore(self->cellID, index, score);
            self->SetSelect(index);
        });
    }
    for (size_t i = shown; i < choiceList.size(); ++i) {
        if (QuizFormQuestionSelectButtonView* button = choiceList[i].Get()) button->GetSceneObject().SetActive(false);
    }
    LayoutChoices();
}

// Takes the answer's index. Exactly the matching button is selected and the other visible ones are
// cleared, which is how a new answer replaces the old.
void QuizFormQuestionCellView::SetSelect(int32_t id) {
    for (const auto& handle : choiceList) {
        QuizFormQuestionSelectButtonView* button = handle.Get();
        if (!button || !button->GetSceneObject().ActiveSelf()) continue;
        if (cellCanvasGroup) cellCanvasGroup->SetAlpha(ANSWERED_ALPHA);
        button->SetSelect(button->CellID() == id);
    }
}

// Stacks the visible buttons downwards, hence the negative y. Three buttons 96 high land at 0,
// -112 and -224. It runs after the buttons are filled and the spare ones hidden, because it reads
// their heights and skips inactive ones.
void QuizFormQuestionCellView::LayoutChoices() {
    float y = 0;
    for (const auto& handle : choiceList) {
        QuizFormQuestionSelectButtonView* button = handle.Get();
        if (!button || !button->GetSceneObject().ActiveSelf()) continue;
        auto& rect = platform::ui::RectTransform::Of(button->GetSceneObject());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
        y += button->Height() + CHOICE_SPACING;
    }
}

} // namespace quiz
