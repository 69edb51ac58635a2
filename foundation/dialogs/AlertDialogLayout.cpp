/*
 * Stacks title, message, code line and button row in a dialog box and sets the box, its shadow and
 * the panel to the resulting height. Fit first measures the parts that are present, then walks
 * down from the top edge placing each one; widths are left as they are. Positions are offsets from
 * the centre of the box, upwards positive.
 */
#include "foundation/dialogs/AlertDialogLayout.h"

#include "foundation/dialogs/AlertDialogButton.h"
#include "foundation/dialogs/AlertDialogView.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace foundation {

using platform::runtime::SceneObject;
using platform::ui::RectTransform;
using platform::ui::Text;

namespace {

float TextHeight(Text& text) {
    if (text.GetText().empty() || !text.GetSceneObject().ActiveSelf()) return 0;
    return text.PreferredSize().y;
}

void PlaceY(SceneObject& object, float centre, float height) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, centre});
}

void MoveY(SceneObject& object, float centre) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, centre});
}

} // namespace

// With a title of 60, a message of 100 and buttons of 120, fixed is 112 + 84 + 144 = 340 and the
// height 440. The title's centre lands at 134, the message's at 30 and the buttons' at -104, whose
// top edge of -44 is 24 below the message. Without a panel or a "Box" child nothing changes.
void AlertDialogLayout::Fit(AlertDialogView& view) {
    RectTransform* panel = view.ParentPanel.Get();
    if (!panel) return;
    SceneObject* box = panel->GetSceneObject().FindChild("Box");
    SceneObject* shadow = panel->GetSceneObject().FindChild("BoxShadow");
    if (!box) return;
    Text* title = view.Title.Get();
    Text* message = view.Message.Get();
    SceneObject* codeObject = box->FindChild("ErrorCode");
    Text* code = codeObject ? codeObject->GetComponent<Text>() : nullptr;

    const float titleHeight = title ? TextHeight(*title) : 0;
    // The code line has a fixed height and is not measured; an empty code takes no room.
    const float codeHeight = code && !code->GetText().empty() ? CODE_HEIGHT : 0;
    float buttonsHeight = 0;
    for (AlertDialogButton* button : {view.YesButton.Get(), view.NoButton.Get(), view.ConfirmButton.Get()}) {
        if (button && button->GetSceneObject().ActiveSelf()) {
            // The buttons share one row, so the tallest active one sets its height.
            buttonsHeight = std::max(buttonsHeight, RectTransform::Of(button->GetSceneObject()).SizeDelta().y);
        }
    }
    const float fixed = 2 * PADDING + (titleHeight > 0 ? titleHeight + GAP : 0) + (codeHeight > 0 ? codeHeight + GAP : 0) +
                        (buttonsHeight > 0 ? buttonsHeight + GAP : 0);
    // A long message wraps inside the canvas: the box stops at the safe margins and the text
    // keeps the rest.
    const float maxHeight = Theme::CANVAS_HEIGHT - 4 * Theme::SAFE_MARGIN;
    // A dialog with a title alone keeps no empty line for its message.
    const bool hasMessage = message && TextHeight(*message) > 0;
    float messageHeight = hasMessage ? std::max(TextHeight(*message), MIN_MESSAGE_HEIGHT) : 0;
    messageHeight = std::min(messageHeight, maxHeight - fixed);
    // Without a message the title's gap is the only one above the buttons.
    const float height = fixed + messageHeight - (!hasMessage && titleHeight > 0 && buttonsHeight > 0 ? GAP : 0);

    RectTransform& boxRect = RectTransform::Of(*box);
    boxRect.SetSizeDelta({boxRect.SizeDelta().x, height});
    if (shadow) {
        RectTransform& shadowRect = RectTransform::Of(*shadow);
        // The shadow's extra width over the box is reused as extra height: 40 wider means 480 tall
        // for a box of 440.
        const float spread = shadowRect.SizeDelta().x - boxRect.SizeDelta().x;
        shadowRect.SetSizeDelta({shadowRect.SizeDelta().x, height + spread});
    }
    panel->SetSizeDelta({panel->SizeDelta().x, height});

    float top = height / 2 - PADDING;
    if (title) {
        // An empty title is still placed, 1 high, but top does not move for it, so it leaves no
        // gap.
        PlaceY(title->GetSceneObject(), top - titleHeight / 2, std::max(titleHeight, 1.0f));
        if (titleHeight > 0) top -= titleHeight + GAP;
    }
    if (message) {
        PlaceY(message->GetSceneObject(), top - messageHeight / 2, std::max(messageHeight, 1.0f));
        if (hasMessage) top -= messageHeight + GAP;
    }
    if (code) {
        PlaceY(code->GetSceneObject(), top - CODE_HEIGHT / 2, CODE_HEIGHT);
        if (codeHeight > 0) top -= codeHeight + GAP;
    }
    const float buttonsCentre = -height / 2 + PADDING + buttonsHeight / 2;
    for (AlertDialogButton* button : {view.YesButton.Get(), view.NoButton.Get(), view.ConfirmButton.Get()}) {
        if (button) MoveY(button->GetSceneObject(), buttonsCentre);
    }
}

} // namespace foundation
