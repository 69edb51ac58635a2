/*
 * Shows the choice the user picked as a bubble sized to its text, and moves the chat on by a
 * timer. The callback given to Init is not used here; the next step comes from SetNextAction,
 * which needs the pod that Init fetches first.
 */
#include "quiz/chat/QuizAnswerView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/rx/FrameStreams.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationsPod.h"

#include <algorithm>
#include <chrono>

namespace quiz {

void QuizAnswerView::Init(std::function<void()>) {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    // Started before the check for answerText, so the chat goes on even when there is no text to
    // fill.
    SetNextAction(QuizChatState::AnswerSelected);
    const QuizChatChoiceBean* choice = quizSituationsPod->SelectedChoice();
    if (!answerText) return;
    answerText->SetText(choice ? choice->choiceText : "");
    auto& rect = platform::ui::RectTransform::Of(answerText->GetSceneObject());
    // The width must be set before measuring, because the preferred height depends on where the
    // lines wrap.
    rect.SetSizeDelta({messageWidth, rect.SizeDelta().y});
    const float textHeight = answerText->PreferredSize().y;
    rect.SetSizeDelta({messageWidth, textHeight});
    // With the default fields, a text 40 high gives 104 and is raised to 110; one of 100 gives
    // 164.
    height = std::max(minHeight, textHeight + 2 * padding);
    if (bubbleObject) {
        auto& bubble = platform::ui::RectTransform::Of(*bubbleObject.Get());
        bubble.SetSizeDelta({bubble.SizeDelta().x, height});
    }
}

// The timer belongs to this bubble, so destroying the bubble drops the pending state change.
void QuizAnswerView::SetNextAction(QuizChatState state) {
    QuizPanelPod* pod = quizPanelPod;
    platform::rx::Timer(std::chrono::milliseconds(NEXT_MILLIS))
        .Subscribe([pod, state](platform::rx::Unit) { pod->SetCurrentChatState(state); })
        .AddTo(*this);
}

} // namespace quiz
