#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizChatPanelView;

// The chat quiz screen with its three bubble templates, a quiz view under parent (hidden; the
// navigation graph shows it).
class QuizChatScreen {
public:
    static constexpr const char* SCREEN = "QuizChatPanel";
    // The exit button, which the graph links back to the categories.
    static constexpr const char* EXIT_BUTTON = "ChatExit";
    static constexpr const char* NEXT_BUTTON = "ChatNext";

    static QuizChatPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
