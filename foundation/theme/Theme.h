#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector2.h"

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

namespace foundation {

// The app's one look: palette, type scale, spacing, radii, fonts and motion, plus the few
// builders every template uses so that a dialog of one screen sits well beside another's.
class Theme {
public:
    using Color = platform::runtime::Color;
    using Vector2 = platform::runtime::Vector2;

    // Canvas and spacing (logical px).
    static constexpr float CANVAS_WIDTH = 1080;
    static constexpr float CANVAS_HEIGHT = 1920;
    static constexpr float SAFE_MARGIN = 48;
    // A panel's column: the canvas less both safe margins.
    static constexpr float COLUMN_WIDTH = CANVAS_WIDTH - 2 * SAFE_MARGIN;
    static constexpr float SPACE_XS = 8;
    static constexpr float SPACE_S = 16;
    static constexpr float SPACE_M = 24;
    static constexpr float SPACE_L = 32;
    static constexpr float SPACE_XL = 48;

    // Fonts: headings, buttons and the robot's speech in the loopless face (bold for headings and
    // primary buttons), body text, forms and lists in the looped one.
    static constexpr const char* HEADING_FONT = "Noto Sans Thai";
    static constexpr const char* BODY_FONT = "Loma";

    // Type scale; nothing is drawn smaller than MIN_FONT_SIZE.
    static constexpr float DISPLAY_SIZE = 72;
    static constexpr float TITLE_SIZE = 56;
    static constexpr float HEADING_SIZE = 44;
    static constexpr float BODY_SIZE = 38;
    static constexpr float CAPTION_SIZE = 30;
    static constexpr float MIN_FONT_SIZE = 28;
    // Thai stacks marks above and below: keep the room.
    static constexpr float LINE_HEIGHT = 1.4f;

    // Shapes.
    static constexpr float CARD_RADIUS = 32;
    static constexpr float PRIMARY_BUTTON_HEIGHT = 120;
    static constexpr float SECONDARY_BUTTON_HEIGHT = 96;
    static constexpr float DIM_ALPHA = 0.6f;

    // Motion, where a screen gives none of its own (seconds).
    static constexpr float DEFAULT_DURATION = 0.25f;

    // Palette.
    static constexpr Color BACKGROUND_TOP = {0xEA / 255.f, 0xF4 / 255.f, 0xFF / 255.f, 1};
    static constexpr Color BACKGROUND_BOTTOM = {0xFD / 255.f, 0xF7 / 255.f, 0xFF / 255.f, 1};
    static constexpr Color CARD = {1, 1, 1, 1};
    static constexpr Color CARD_SHADOW = {0x23 / 255.f, 0x26 / 255.f, 0x4A / 255.f, 0.05f};
    static constexpr Color PRIMARY = {0x5B / 255.f, 0x7C / 255.f, 0xFA / 255.f, 1};
    static constexpr Color PRIMARY_PRESSED = {0x46 / 255.f, 0x61 / 255.f, 0xD6 / 255.f, 1};
    static constexpr Color ON_PRIMARY = {1, 1, 1, 1};
    static constexpr Color SECONDARY = {0xFF / 255.f, 0xB8 / 255.f, 0x6B / 255.f, 1};
    static constexpr Color SUCCESS = {0x3C / 255.f, 0xC4 / 255.f, 0x8F / 255.f, 1};
    static constexpr Color WARNING = {0xFF / 255.f, 0xB0 / 255.f, 0x20 / 255.f, 1};
    static constexpr Color DANGER = {0xF0 / 255.f, 0x50 / 255.f, 0x6E / 255.f, 1};
    static constexpr Color TEXT_PRIMARY = {0x23 / 255.f, 0x26 / 255.f, 0x4A / 255.f, 1};
    static constexpr Color TEXT_SECONDARY = {0x6B / 255.f, 0x6F / 255.f, 0x92 / 255.f, 1};
    static constexpr Color TEXT_DISABLED = {0xA4 / 255.f, 0xA7 / 255.f, 0xC2 / 255.f, 1};
    // Text in the points' and the danger's hue, dark enough to read on a card or the sky.
    static constexpr Color POINTS_TEXT = {0xA6 / 255.f, 0x58 / 255.f, 0x00 / 255.f, 1};
    static constexpr Color DANGER_TEXT = {0xC8 / 255.f, 0x33 / 255.f, 0x4F / 255.f, 1};
    // The secondary (outlined-looking) button: a pale tint of the primary.
    static constexpr Color SECONDARY_BUTTON = {0xE6 / 255.f, 0xEB / 255.f, 0xFE / 255.f, 1};
    // The hairline between the rows of a card.
    static constexpr Color DIVIDER = {0xE6 / 255.f, 0xE8 / 255.f, 0xF2 / 255.f, 1};
    static constexpr Color DIM = {0, 0, 0, 1};

    enum class TextRole { Display, Title, Heading, Body, Caption };
    enum class ButtonRole { Primary, Secondary };

    static float FontSize(TextRole role);
    static const char* FontFamily(TextRole role);
    // Headings (display, title, heading) are set bold.
    static bool FontBold(TextRole role);
    // A size a caller asks for, raised to the smallest the app draws.
    static float ReadableSize(float size) { return size < MIN_FONT_SIZE ? MIN_FONT_SIZE : size; }

    // Builders. Every one creates a child of parent named name, centred in the parent (pivot
    // and anchors at the middle) with the given size, unless said otherwise.

    // Anchors (0,0)-(1,1), no offsets: fills the parent.
    static platform::ui::RectTransform& Stretch(platform::runtime::SceneObject& object);
    static platform::ui::RectTransform& Place(platform::runtime::SceneObject& object, Vector2 size,
                                              Vector2 anchoredPosition = {});
    // A UI view filling parent under category and name, for a navigation graph to show and hide.
    static platform::ui::UIView& Panel(platform::runtime::SceneObject& parent, const std::string& name,
                                       const std::string& category);
    // A full-screen black image at alpha 0 (the dialogs' animation raises it), a raycast target
    // so that nothing under a modal can be tapped.
    static platform::ui::Image& Dim(platform::runtime::SceneObject& parent, const std::string& name);
    // A white rounded card with a faint shadow under it (a child "<name>Shadow" drawn first).
    static platform::ui::Image& Card(platform::runtime::SceneObject& parent, const std::string& name, Vector2 size,
                                     Vector2 anchoredPosition = {});
    // A text in the role's face and size, centred, wrapping, Thai line height.
    static platform::ui::Text& Label(platform::runtime::SceneObject& parent, const std::string& name,
                                     const std::string& text, TextRole role, Vector2 size,
                                     Vector2 anchoredPosition = {}, Color color = TEXT_PRIMARY);
    // A Label aligned left on one line (form captions, values, error lines).
    static platform::ui::Text& LineLabel(platform::runtime::SceneObject& parent, const std::string& name,
                                         const std::string& text, TextRole role, Vector2 size,
                                         Vector2 anchoredPosition = {}, Color color = TEXT_PRIMARY);
    // A DIVIDER line 2 px high, named "Divider".
    static platform::ui::Image& Divider(platform::runtime::SceneObject& parent, float width, Vector2 anchoredPosition);
    // A pill button (radius half the height) with a centred label child "Label"; the height
    // follows the role. Registered under category and name.
    // Gives a pill button made by PillButton the role's fill, height, text colour and weight.
    static void SetPillRole(platform::runtime::SceneObject& button, ButtonRole role);
    static platform::ui::Button& PillButton(platform::runtime::SceneObject& parent, const std::string& name,
                                            const std::string& category, const std::string& label,
                                            ButtonRole role, float width, Vector2 anchoredPosition = {});
};

} // namespace foundation
