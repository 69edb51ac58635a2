#pragma once

#include "foundation/theme/Theme.h"

#include <cstddef>
#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
}
namespace foundation {
class RegistField;
}

namespace accounts {

// The block the account forms are made of: a caption, the input field behind a tap area that
// focuses it, and the error line under it (hidden until the form finds the value wrong).
class FormFieldBuilder {
public:
    static constexpr float LABEL_HEIGHT = 48;
    static constexpr float ERROR_HEIGHT = 44;
    static constexpr foundation::Theme::Color FIELD_FILL = {0xF3 / 255.f, 0xF5 / 255.f, 0xFD / 255.f, 1};

    struct Spec {
        std::string blockName;
        // The field object's name, also its tap area's button name under category.
        std::string fieldName;
        std::string category;
        // Texts as shown (already localised).
        std::string label;
        std::string placeholder;
        std::string error;
        float width = 0;
        float fieldHeight = 0;
        // The typed text's margin inside the field, on each side.
        float textInset = 0;
        bool isPassword = false;
        // False: the field takes no typing; its tap area is a plain button (a date picker's).
        bool isTyped = true;
        // Characters the field takes at most (foundation::FieldLimits); 0: no limit.
        std::size_t characterLimit = 0;
    };

    struct Field {
        foundation::RegistField& registField;
        platform::ui::Button& tapArea;
    };

    static constexpr float BlockHeight(float fieldHeight) {
        return LABEL_HEIGHT + foundation::Theme::SPACE_XS + fieldHeight + foundation::Theme::SPACE_XS +
               ERROR_HEIGHT;
    }

    // The block as the last child of parent, BlockHeight tall, its centre at centre.
    static Field Build(platform::runtime::SceneObject& parent, const Spec& spec,
                       foundation::Theme::Vector2 centre);
};

} // namespace accounts
