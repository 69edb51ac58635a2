/*
 * Tests plain input fields for empty text and clears them, the list test stopping at the first
 * empty one.
 */
#include "foundation/input/InputfieldExtension.h"

#include "platform/ui/InputField.h"

namespace foundation {

// Only zero-length text counts: a single blank makes the field non-empty.
bool InputfieldExtension::IsEmpty(const platform::ui::InputField* field) { return !field || field->GetText().empty(); }

bool InputfieldExtension::IsEmpty(const std::vector<platform::ui::InputField*>& fields) {
    for (const platform::ui::InputField* field : fields) {
        if (IsEmpty(field)) {
            return true;
        }
    }
    return false;
}

void InputfieldExtension::Clear(platform::ui::InputField& field) { field.SetText(""); }

} // namespace foundation
