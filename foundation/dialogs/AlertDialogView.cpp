#include "foundation/dialogs/AlertDialogView.h"

#include "foundation/dialogs/AlertDialogButton.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

namespace foundation {

void AlertDialogView::Awake() {
    createdFrame = GetRuntime().FrameCount();
}

void AlertDialogView::Update() {
    platform::runtime::Runtime& runtime = GetRuntime();
    if (!runtime.GetInput().BackKeyReleasedThisFrame() || runtime.FrameCount() == createdFrame) {
        return;
    }
    AlertDialogButton* no = NoButton.Get();
    platform::ui::Button* button = no ? no->button.Get() : nullptr;
    // Untappable means the dialog has been answered and is hiding: the back key must not answer
    // it a second time.
    if (button && button->Interactable()) {
        button->Invoke();
    }
}

} // namespace foundation
