#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
class RichInputField;
}

namespace foundation {

// A tap area over a field that is otherwise disabled: the field takes input only after a tap on
// its area and gives the area back when editing ends. Wired when first enabled.
class InputFieldTouchArea : public platform::runtime::Component {
public:
    // Enables the field, focuses it (keyboard up), then disables the area's button.
    void ActiveInputField();
    // Disables the field, ends its edit keeping its selection, then enables the button.
    void EndEdit();

    platform::runtime::Handle<platform::ui::Button> button;
    platform::runtime::Handle<platform::ui::RichInputField> field;

protected:
    void OnEnable() override;

private:
    bool wired = false;
    bool ending = false;
};

} // namespace foundation
