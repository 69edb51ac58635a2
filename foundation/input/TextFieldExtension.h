#pragma once

#include <vector>

namespace platform::ui {
class RichInputField;
}

namespace foundation {

// Emptiness and clearing of the rich text input fields the forms use.
class TextFieldExtension {
public:
    // A missing field counts as empty.
    static bool IsEmpty(const platform::ui::RichInputField* field);
    // True when any field of the list is empty; false for an empty list.
    static bool IsEmpty(const std::vector<platform::ui::RichInputField*>& fields);
    // Sets "" through the field's text, so its change events fire.
    static void Clear(platform::ui::RichInputField& field);
};

} // namespace foundation
