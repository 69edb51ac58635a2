#pragma once

#include <vector>

namespace platform::ui {
class InputField;
}

namespace foundation {

// Emptiness and clearing of the plain UI input fields.
class InputfieldExtension {
public:
    // A missing field counts as empty.
    static bool IsEmpty(const platform::ui::InputField* field);
    // True when any field of the list is empty; false for an empty list.
    static bool IsEmpty(const std::vector<platform::ui::InputField*>& fields);
    // Sets "" through the field's text, so its change events fire.
    static void Clear(platform::ui::InputField& field);
};

} // namespace foundation
