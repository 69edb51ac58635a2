/*
 * Fills one choice cell and turns its first valid tap into the chat's next state. The tap records
 * the choice in the situations pod, moves the chat on to ChoiceSelected and then adds the choice's
 * score.
 */
#include "quiz/chat/QuizChoiceCellView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationsPod.h"

namespace quiz {

void QuizChoiceCellView::Init(const std::string& text, int32_t Selected) {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    if (choiceText) choiceText->SetText(text);
    if (!choiceButton) return;
    // Named after the position in the question, so the name doesn't depend on the random order of
    // appearance.
    choiceButton->SetCategoryAndName(QuizLayout::CATEGORY, BUTTON_PREFIX + std::to_string(Selected));
    platform::runtime::Handle<QuizChoiceCellView> self(this);
    // Keeps a repeated Init from leaving two listeners that act on one tap.
    choiceButton->RemoveAllListeners();
    choiceButton->AddListener([self, Selected] {
        // Only the first tap of the group counts: the group is gone from the next state on.
        if (!self || self->quizPanelPod->CurrentChatState.Value() != QuizChatState::Choice) return;
        QuizSituationsPod* situations = self->quizSituationsPod;
        // Set before the state changes, so that whoever reacts to ChoiceSelected already finds the
        // new choice.
        situations->ChoiceSelected = Selected;
        self->quizPanelPod->SetCurrentChatState(QuizChatState::ChoiceSelected);
        if (const QuizChatChoiceBean* choice = situations->SelectedChoice()) situations->UpdateScorePoint(choice->score);
        // Checked again because the state change makes QuizChioceView destroy the whole group,
        // this cell included.
        if (self) self->GetSceneObject().Destroy();
    });
}

} // namespace quiz
