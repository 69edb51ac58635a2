#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class AdviceCategoryListPanelView;
class AdviceListPanelView;

// The category screen and the article list screen with their cell templates, each a view of the
// advice category under parent, hidden.
class AdviceListScreens {
public:
    static constexpr const char* CATEGORY_SCREEN = "AdviceCategoryPanel";
    static constexpr const char* LIST_SCREEN = "AdviceListPanel";
    // The back buttons, which the graph links.
    static constexpr const char* CATEGORY_BACK = "AdviceCategoryBack";
    static constexpr const char* LIST_BACK = "AdviceListBack";
    static constexpr float CATEGORY_CELL_HEIGHT = 300;
    static constexpr float ARTICLE_CELL_HEIGHT = 264;

    static AdviceCategoryListPanelView& BuildCategoryScreen(platform::runtime::SceneObject& parent);
    static AdviceListPanelView& BuildListScreen(platform::runtime::SceneObject& parent);
};

} // namespace help
