#pragma once

#include "foundation/dialogs/AlertDialogType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace foundation {

// One button of a dialog template.
class AlertDialogButton : public platform::runtime::Component {
public:
    AlertDialogType type = AlertDialogType::State;
    platform::runtime::Handle<platform::ui::Button> button;
    platform::runtime::Handle<platform::ui::Image> backgroundImage;
    // May be absent.
    platform::runtime::Handle<platform::ui::Text> Label;

    // Sets the label's text; nothing without a label.
    void SetText(const std::string& text);
};

} // namespace foundation
