#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizTestListPanelView;

// The test list screen with its cell template and five backgrounds, a quiz view under parent
// (hidden; the navigation graph shows it).
class QuizTestListScreen {
public:
    static constexpr const char* SCREEN = "QuizTestListPanel";
    // The back button, which the graph links.
    static constexpr const char* BACK_BUTTON = "TestListBack";

    static QuizTestListPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
