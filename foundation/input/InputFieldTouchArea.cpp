#include "foundation/input/InputFieldTouchArea.h"

#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"

namespace foundation {

using platform::runtime::Handle;

void InputFieldTouchArea::OnEnable() {
    if (wired) {
        return;
    }
    wired = true;
    // The listeners live with the button and the field; they reach this area only while it exists.
    Handle<InputFieldTouchArea> self(this);
    if (platform::ui::Button* area = button.Get()) {
        area->AddListener([self] {
            if (InputFieldTouchArea* touch = self.Get()) {
                touch->ActiveInputField();
            }
        });
    }
    if (platform::ui::RichInputField* input = field.Get()) {
        input->OnEndEdit().AddListener([self](const std::string&) {
            if (InputFieldTouchArea* touch = self.Get()) {
                touch->EndEdit();
            }
        });
    }
}

void InputFieldTouchArea::ActiveInputField() {
    if (platform::ui::RichInputField* input = field.Get()) {
        input->SetEnabled(true);
        input->ActivateInputField();
    }
    if (platform::ui::Button* area = button.Get()) {
        area->SetEnabled(false);
    }
}

void InputFieldTouchArea::EndEdit() {
    // Disabling the field ends its edit, which calls back here.
    if (ending) {
        return;
    }
    ending = true;
    if (platform::ui::RichInputField* input = field.Get()) {
        input->SetEnabled(false);
        input->DeactivateInputField();
    }
    if (platform::ui::Button* area = button.Get()) {
        area->SetEnabled(true);
    }
    ending = false;
}

} // namespace foundation
