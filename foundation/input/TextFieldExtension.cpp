/*
 * Tests rich input fields for empty text and clears them; one empty entry settles the list test.
 */
#include "foundation/input/TextFieldExtension.h"

#include "platform/ui/RichInputField.h"

namespace foundation {

// The null test comes first, so a missing field is not read; blanks count as text.
bool TextFieldExtension::IsEmpty(const platform::ui::RichInputField* field) { return !field || field->GetText().empty(); }

bool TextFieldExtension::IsEmpty(const std::vector<platform::ui::RichInputField*>& fields) {
    for (const platform::ui::RichInputField* field : fields) {
        if (IsEmpty(field)) {
            return true;
        }
    }
    return false;
}

void TextFieldExtension::Clear(platform::ui::RichInputField& field) { field.SetText(""); }

} // namespace foundation
