#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizTestQuestionPanelView;

// The test question screen with its list, its cell template, the choice looks and the advice
// pop-up over the list, a quiz view under parent (hidden; the navigation graph shows it).
class QuizTestQuestionScreen {
public:
    static constexpr const char* SCREEN = "QuizTestQuestionPanel";
    // The most choices a question shows.
    static constexpr int CHOICE_BUTTONS = 5;
    static constexpr const char* BACK_BUTTON = "QuizTestQuestionBack";
    static constexpr const char* EXIT_BUTTON = "QuizTestQuestionExit";
    static constexpr const char* FINISH_BUTTON = "QuizTestFinishButton";
    static constexpr const char* INFO_BUTTON = "QuizTestInfoButton";
    static constexpr const char* ACCEPT_BUTTON = "QuizTestAdviceAccept";

    static QuizTestQuestionPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
