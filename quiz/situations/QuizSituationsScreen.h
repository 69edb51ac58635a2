#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizSituationCategoryPanelView;

// The chat-quiz category screen with its cell template and five backgrounds, a quiz view under
// parent (hidden; the navigation graph shows it).
class QuizSituationsScreen {
public:
    static constexpr const char* SCREEN = "QuizSituationsPanel";
    // The back button, which the graph links.
    static constexpr const char* BACK_BUTTON = "SituationsBack";

    static QuizSituationCategoryPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace quiz
