#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class NewsPanelView;

// The news pop-up over everything built before it under canvas (hidden): the dim, the card with
// the swipe pager of news pages, its dots, the decline toggle and the close button, with the page
// and dot templates.
class NewsPopupBuilder {
public:
    static constexpr const char* CATEGORY = "News";
    static constexpr const char* PANEL = "NewsPanel";
    static constexpr const char* CLOSE_BUTTON = "NewsClose";
    static constexpr const char* LINK_BUTTON = "NewsLink";
    // The pager's size, which the news pictures are drawn for.
    static constexpr float PAGE_WIDTH = 880;
    static constexpr float PAGE_HEIGHT = 1100;

    static NewsPanelView& Build(platform::runtime::SceneObject& canvas);
};

} // namespace help
