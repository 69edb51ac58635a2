#pragma once

#include "foundation/resources/ResourceTemplate.h"

#include <string>

namespace platform::ui {
class PageIndicator;
class RectTransform;
class SwipePager;
class Toggle;
}

namespace foundation {

// The pieces of a swiped row of pages with dots under it, as the pop-ups with pages build them.
class SwipePages {
public:
    struct Pager {
        platform::ui::SwipePager& swipe;
        platform::ui::RectTransform& content;
    };
    // Clips pager (already placed) to its rect and swipes its new child "Content".
    static Pager MakePager(platform::runtime::SceneObject& pager);
    // The dots on dots (already placed) follow swipe; they are not a control of their own.
    static platform::ui::PageIndicator& MakeDots(platform::runtime::SceneObject& dots, platform::ui::SwipePager& swipe);
    // One dot, named name: grey, filled in the primary colour when its page shows.
    static ResourceTemplate<platform::ui::Toggle> DotTemplate(const std::string& name);
};

} // namespace foundation
