/*
 * Writes a dialog button's caption through its label handle, which may be empty.
 */
#include "foundation/dialogs/AlertDialogButton.h"

#include "platform/ui/Text.h"

namespace foundation {

void AlertDialogButton::SetText(const std::string& text) {
    if (platform::ui::Text* label = Label.Get()) {
        label->SetText(text);
    }
}

} // namespace foundation
