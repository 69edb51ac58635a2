/*
 * Carries navigation into the quiz: a state name from the graph is parsed and set on the pod that
 * Init fetched. Unknown names change nothing.
 */
#include "quiz/QuizGraphRule.h"

#include "foundation/PodProvider.h"
#include "quiz/QuizPanelPod.h"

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
