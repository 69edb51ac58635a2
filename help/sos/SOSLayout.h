#pragma once

#include "foundation/theme/Theme.h"

#include <cstddef>
#include <functional>
#include <string>

namespace foundation {
class RegistField;
}
namespace platform::runtime {
class SceneObject;
}
namespace platform::runtime {
template <class T> class Handle;
}
namespace platform::ui {
class Button;
class Image;
class RichInputField;
class Text;
class UIView;
}

namespace help {

// The pieces the SOS screens are built from, in the app's theme, placed from the parent's
// top-left corner as the quiz screens are (quiz::QuizLayout places and labels; this adds the SOS
// category and the section's calm colours).
class SOSLayout {
public:
    using Color = foundation::Theme::Color;
    using Vector2 = foundation::Theme::Vector2;
    using Role = foundation::Theme::TextRole;
    // Gives the number a text's "{number}" stands for, when the text is shown.
    using Number = std::function<std::string()>;

    // The category of every SOS view and button.
    static constexpr const char* CATEGORY = "SOS";
    static constexpr float W = foundation::Theme::CANVAS_WIDTH;
    static constexpr float H = foundation::Theme::CANVAS_HEIGHT;
    static constexpr float M = foundation::Theme::SAFE_MARGIN;
    static constexpr float COLUMN = foundation::Theme::COLUMN_WIDTH;
    static constexpr float PAD = foundation::Theme::SPACE_XL;
    // The top row's buttons and where a screen's title starts under them.
    static constexpr float TOP_BUTTON_WIDTH = 220;
    static constexpr float TITLE_Y = M + foundation::Theme::SECONDARY_BUTTON_HEIGHT + foundation::Theme::SPACE_L;
    static constexpr float TITLE_HEIGHT = 84;
    // A soft tint of the SOS colour behind a hotline's button.
    static constexpr Color DANGER_TINT = {0xFD / 255.f, 0xEC / 255.f, 0xEF / 255.f, 1};

    // A full screen named name in CATEGORY over an opaque background that takes the taps nothing
    // on it takes; hidden until a node shows it.
    static platform::ui::UIView& Screen(platform::runtime::SceneObject& parent, const std::string& name);
    // Texts and captions are given by localisation key and looked up whenever they show
    // (SOSLocalizedText); an empty key leaves the text to its view.

    // A text aligned left at (x, y).
    static platform::ui::Text& Label(platform::runtime::SceneObject& parent, const std::string& name,
                                     const std::string& key, Role role, Vector2 size, float x, float y,
                                     Color color = foundation::Theme::TEXT_PRIMARY, Number number = {});
    // A pill of the theme at (x, y) in CATEGORY.
    static platform::ui::Button& Pill(platform::runtime::SceneObject& parent, const std::string& name,
                                      const std::string& key, foundation::Theme::ButtonRole role, float width, float x,
                                      float y, Number number = {});
    // A primary pill in the SOS colour: a button that calls a hotline.
    static platform::ui::Button& CallPill(platform::runtime::SceneObject& parent, const std::string& name,
                                          const std::string& key, float width, float x, float y, Number number = {});
    // A form field (caption, input behind its tap area named name, error line) COLUMN wide with
    // its input fieldHeight tall, taking at most limit characters; placed by the caller. Its
    // texts are keyName + "_label", "_placeholder" and "_error".
    static foundation::RegistField& Field(platform::runtime::SceneObject& parent, const std::string& name,
                                          const std::string& keyName, float fieldHeight, std::size_t limit);
    static float FieldHeight(float fieldHeight);
    // A field's input, and its text ("" without one).
    static platform::ui::RichInputField* Input(const platform::runtime::Handle<foundation::RegistField>& field);
    static std::string TextOf(const platform::runtime::Handle<foundation::RegistField>& field);
    // The top row's secondary buttons: back at the left, close at the right.
    static platform::ui::Button& BackButton(platform::runtime::SceneObject& screen, const std::string& name);
    static platform::ui::Button& CloseButton(platform::runtime::SceneObject& screen, const std::string& name);
    // A white rounded card at (x, y).
    static platform::runtime::SceneObject& Card(platform::runtime::SceneObject& parent, const std::string& name,
                                                Vector2 size, float x, float y);
};

} // namespace help
