/*
 * Shows or hides a form field's error line, doing nothing without errorText.
 */
#include "foundation/input/RegistField.h"

#include "platform/ui/Text.h"

namespace foundation {

void RegistField::ShowErrorText(bool isValid) {
    if (platform::ui::Text* line = errorText.Get()) {
        line->GetSceneObject().SetActive(!isValid);
    }
}

} // namespace foundation
