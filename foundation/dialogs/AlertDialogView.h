#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <cstdint>

namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace foundation {

class AlertDialogButton;

// The root of the "AlertDialog" template. While active, a back-key release answers the dialog
// with its No button, unless the dialog is already hiding (its buttons no longer take taps):
// one answer runs one action.
class AlertDialogView : public platform::runtime::Component {
public:
    static constexpr float TWEEN_TIME = 0.25f;

    platform::runtime::Handle<AlertDialogButton> YesButton;
    platform::runtime::Handle<AlertDialogButton> NoButton;
    platform::runtime::Handle<AlertDialogButton> ConfirmButton;
    platform::runtime::Handle<platform::ui::Text> Title;
    platform::runtime::Handle<platform::ui::Text> Message;
    // Full-screen, behind the dialog box.
    platform::runtime::Handle<platform::ui::Image> Background;
    platform::runtime::Handle<platform::ui::Button> BackgroundButton;
    // The dialog box, scaled by the animations.
    platform::runtime::Handle<platform::ui::RectTransform> ParentPanel;

protected:
    void Awake() override;
    void Update() override;

private:
    // A back-key release in the frame the dialog appeared was meant for what was there before.
    int64_t createdFrame = -1;
};

} // namespace foundation
