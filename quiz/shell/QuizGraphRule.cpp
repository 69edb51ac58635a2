/*
 * Turns a navigation word into the quiz's current panel state. Init must run first: until it has
 * fetched the pod, SetState changes nothing.
 */
#include "quiz/shell/QuizGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "quiz/shell/QuizPanelPod.h"

namespace quiz {

void QuizGraphRule::Init() {
    quizPanelPod = &foundation::PodProvider::Instance().Get<QuizPanelPod>();
    PanelName = PANEL_NAME;
}

void QuizGraphRule::SetState(const std::string& graphState) {
    const auto state = QUIZ_PANEL_STATE_NAMES.Parse(graphState);
    if (state && quizPanelPod) {
        quizPanelPod->SetCurrentQuizPanelState(*state);
    }
}

} // namespace quiz
