#pragma once

#include "foundation/theme/Theme.h"

#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
class UIView;
}

namespace quiz {

// The pieces the quiz screens are built from, in the app's theme: full screens over the sky,
// children placed from their parent's top-left corner, list areas that scroll, and tap areas.
class QuizLayout {
public:
    using Color = foundation::Theme::Color;
    using Vector2 = foundation::Theme::Vector2;
    using Role = foundation::Theme::TextRole;

    // The category of every quiz view and of the quiz screens' buttons.
    static constexpr const char* CATEGORY = "Quiz";
    static constexpr float W = foundation::Theme::CANVAS_WIDTH;
    static constexpr float H = foundation::Theme::CANVAS_HEIGHT;
    static constexpr float M = foundation::Theme::SAFE_MARGIN;
    // The width inside both margins.
    static constexpr float COLUMN = foundation::Theme::COLUMN_WIDTH;

    static std::string L(const char* key);
    // An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1};
    }

    // A full screen: a UI view named name in CATEGORY over an opaque background that takes the
    // taps nothing on it takes.
    static platform::ui::UIView& Screen(platform::runtime::SceneObject& parent, const std::string& name);
    // Pivot and anchors at the parent's top-left corner, at (x, -y) from it.
    static platform::ui::RectTransform& TopLeft(platform::runtime::SceneObject& object, Vector2 size, float x, float y);
    static platform::ui::Text& LeftLabel(platform::runtime::SceneObject& parent, const std::string& name,
                                         const std::string& text, Role role, Vector2 size, float x, float y,
                                         Color color = foundation::Theme::TEXT_PRIMARY);
    // A coloured rounded rect at (x, y), not a tap target.
    static platform::ui::Image& Box(platform::runtime::SceneObject& parent, const std::string& name, Vector2 size,
                                    float x, float y, Color color, float radius);
    // The same filling the parent.
    static platform::ui::Image& Fill(platform::runtime::SceneObject& parent, const std::string& name, Color color,
                                     float radius = 0);
    // A pill button of the theme at (x, y) from the top-left corner, in CATEGORY.
    static platform::ui::Button& Pill(platform::runtime::SceneObject& parent, const std::string& name,
                                      const std::string& label, foundation::Theme::ButtonRole role, float width, float x,
                                      float y);
    // An invisible button over the whole parent, in CATEGORY.
    static platform::ui::Button& TapArea(platform::runtime::SceneObject& parent, const std::string& name);
    // A clipped area from top down to bottom (distances from the parent's edges) inside the
    // margins, scrolling vertically; its content is the child "Content".
    static platform::runtime::SceneObject& ListArea(platform::runtime::SceneObject& parent, const std::string& name,
                                                    float top, float bottom);
};

} // namespace quiz
