#pragma once

#include "foundation/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"
#include "quiz/QuizPanelState.h"

namespace quiz {

// The quiz section's state for the run; only the navigation rule "Quiz" sets the screen.
class QuizPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentQuizPanelState(QuizPanelState state) { CurrentQuizPanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<QuizPanelState> CurrentQuizPanelState{QuizPanelState::Close};
};

} // namespace quiz
