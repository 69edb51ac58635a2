#pragma once

// Reads the dialogs on screen as a person sees them: title, message, code line and the buttons
// that show, and presses a button the way a tap would (only when it takes taps).

#include "foundation/dialogs/AlertDialogButton.h"
#include "foundation/dialogs/AlertDialogView.h"
#include "foundation/dialogs/ErrorAlertDialogView.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

struct SeenDialog {
    foundation::AlertDialogView* view = nullptr;
    std::string title;
    std::string message;
    std::string code;  // empty for a plain dialog
    // Labels of the shown buttons, in the order Yes, No, Confirm.
    std::vector<std::string> buttons;
    bool isError = false;
};

class DialogProbe {
public:
    // Active dialogs, oldest first (a newer one is a later child of the master canvas).
    static std::vector<SeenDialog> Dialogs(platform::runtime::Runtime& runtime) {
        std::vector<SeenDialog> seen;
        for (foundation::AlertDialogView* view : runtime.Scenes().FindObjectsOfType<foundation::AlertDialogView>()) {
            SeenDialog dialog;
            dialog.view = view;
            dialog.title = TextOf(view->Title.Get());
            dialog.message = TextOf(view->Message.Get());
            if (auto* error = dynamic_cast<foundation::ErrorAlertDialogView*>(view)) {
                dialog.isError = true;
                dialog.code = TextOf(error->ErrorCode.Get());
            }
            for (auto* button : {view->YesButton.Get(), view->NoButton.Get(), view->ConfirmButton.Get()}) {
                if (button && button->GetSceneObject().ActiveInHierarchy()) {
                    dialog.buttons.push_back(TextOf(button->Label.Get()));
                }
            }
            seen.push_back(dialog);
        }
        return seen;
    }

    // Taps the shown button with that label on the newest dialog; false when there is none or it
    // does not take taps.
    static bool Press(platform::runtime::Runtime& runtime, const std::string& label) {
        std::vector<SeenDialog> dialogs = Dialogs(runtime);
        if (dialogs.empty()) {
            return false;
        }
        foundation::AlertDialogView* view = dialogs.back().view;
        for (auto* button : {view->YesButton.Get(), view->NoButton.Get(), view->ConfirmButton.Get()}) {
            if (!button || !button->GetSceneObject().ActiveInHierarchy() || TextOf(button->Label.Get()) != label) {
                continue;
            }
            platform::ui::Button* tappable = button->button.Get();
            if (!tappable || !tappable->IsTappable()) {
                return false;
            }
            tappable->OnTap();
            return true;
        }
        return false;
    }

private:
    static std::string TextOf(const platform::ui::Text* text) { return text ? text->GetText() : std::string(); }
};
