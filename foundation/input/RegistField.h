#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class RichInputField;
class Text;
}

namespace foundation {

// A labelled input field with an error line, the building block of every form. The form reads
// and writes inputField's text directly and decides when the line shows.
class RegistField : public platform::runtime::Component {
public:
    // isValid false shows the error line; true hides it.
    void ShowErrorText(bool isValid);

    platform::runtime::Handle<platform::ui::RichInputField> inputField;
    // The error line's text object; its message is set where the form is built.
    platform::runtime::Handle<platform::ui::Text> errorText;
};

} // namespace foundation
