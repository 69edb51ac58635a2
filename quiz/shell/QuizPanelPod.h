#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"
#include "quiz/shell/QuizChatState.h"
#include "quiz/shell/QuizPanelState.h"

namespace quiz {

// The quiz section's state for the run: the screen, which only the navigation rule "Quiz" sets,
// and the chat quiz's step, which the chat screen and its bubbles set.
class QuizPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentQuizPanelState(QuizPanelState state) { CurrentQuizPanelState.SetValue(state); }
    void SetCurrentChatState(QuizChatState state) { CurrentChatState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<QuizPanelState> CurrentQuizPanelState{QuizPanelState::Close};
    platform::rx::ReactiveProperty<QuizChatState> CurrentChatState{QuizChatState::Default};
};

} // namespace quiz
