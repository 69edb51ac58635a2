#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizFormCategoryResultView;
class QuizFormResultPanelView;

// The form result screen and the category result screen with its radar chart, each a quiz view
// under parent (hidden; the navigation graph shows them).
class QuizFormResultScreens {
public:
    static constexpr const char* RESULT_SCREEN = "QuizFormResultPanel";
    static constexpr const char* CATEGORY_RESULT_SCREEN = "QuizFormCategoryResultPanel";
    // The category result's back button, which the graph links.
    static constexpr const char* CATEGORY_RESULT_BACK = "FormCategoryResultBack";

    static QuizFormResultPanelView& BuildResultScreen(platform::runtime::SceneObject& parent);
    static QuizFormCategoryResultView& BuildCategoryResultScreen(platform::runtime::SceneObject& parent);
};

} // namespace quiz
