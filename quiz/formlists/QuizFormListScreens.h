#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizFormCategoryPanelView;
class QuizFormListPanelView;

// The category list and the form list screens with their cell templates, each a quiz view under
// parent (hidden; the navigation graph shows them).
class QuizFormListScreens {
public:
    static constexpr const char* CATEGORY_SCREEN = "QuizFormCategoryPanel";
    static constexpr const char* LIST_SCREEN = "QuizFormListPanel";
    // The back buttons, which the graph links.
    static constexpr const char* CATEGORY_BACK = "FormCategoryBack";
    static constexpr const char* LIST_BACK = "FormListBack";

    static QuizFormCategoryPanelView& BuildCategoryScreen(platform::runtime::SceneObject& parent);
    static QuizFormListPanelView& BuildListScreen(platform::runtime::SceneObject& parent);
};

} // namespace quiz
