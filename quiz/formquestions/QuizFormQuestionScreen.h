#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizFormQuestionPanelView;

// The question screen with its list, its cell template and the answer looks, a quiz view under
// parent (hidden; the navigation graph shows it).
class QuizFormQuestionScreen {
public:
    static constexpr const char* SCREEN = "QuizFormQuestionPanel";
    // The most answers a question shows.
    static constexpr int CHOICE_BUTTONS = 5;

    static QuizFormQuestionPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
