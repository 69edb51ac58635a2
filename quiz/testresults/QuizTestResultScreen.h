#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizTestResultPanelView;

// The test result screen, a quiz view under parent (hidden; the navigation graph shows it).
class QuizTestResultScreen {
public:
    static constexpr const char* SCREEN = "QuizTestResultPanel";
    // The buttons the graph links: back to the test list, out to the topics.
    static constexpr const char* BACK_BUTTON = "QuizTestResultBack";
    static constexpr const char* EXIT_BUTTON = "QuizTestResultExit";
    static constexpr const char* PLAY_AGAIN_BUTTON = "QuizTestPlayAgainButton";

    static QuizTestResultPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
