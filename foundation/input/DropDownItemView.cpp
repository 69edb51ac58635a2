/*
 * Sets the bold style of an item's label, if it has one.
 */
#include "foundation/input/DropDownItemView.h"

#include "platform/ui/Text.h"

namespace foundation {

void DropDownItemView::SetTextBold(bool isBold) {
    if (platform::ui::Text* label = text.Get()) {
        label->SetBold(isBold);
    }
}

} // namespace foundation
