#pragma once

#include "foundation/theme/Theme.h"

#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class UIView;
}

namespace help {

// The advice screens' own pieces; the rest comes from the theme and the quiz layout's
// placement helpers (children placed from their parent's top-left corner).
class AdviceLayout {
public:
    // The category of every advice view and button.
    static constexpr const char* CATEGORY = "Advice";

    // A full screen: a view named name in CATEGORY over an opaque background that takes the taps
    // nothing on it takes.
    static platform::ui::UIView& Screen(platform::runtime::SceneObject& parent, const std::string& name);
    // A pill button of the theme in CATEGORY at (x, y) from the parent's top-left corner.
    static platform::ui::Button& Pill(platform::runtime::SceneObject& parent, const std::string& name,
                                      const std::string& label, foundation::Theme::ButtonRole role, float width, float x,
                                      float y);
};

} // namespace help
