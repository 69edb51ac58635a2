#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizResultPanelView;

// The chat quiz's result screen, a quiz view under parent (hidden; the navigation graph shows it).
class QuizChatResultScreen {
public:
    static constexpr const char* SCREEN = "QuizResultPanel";
    // The way-out buttons, which the graph links: back to the categories, out to the topics.
    static constexpr const char* BACK_BUTTON = "ChatResultBack";
    static constexpr const char* EXIT_BUTTON = "ChatResultExit";

    static QuizResultPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
