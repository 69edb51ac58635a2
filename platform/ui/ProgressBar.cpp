/*
 * Keeps a value and turns it into the fill's anchors; a new fill rect takes the current value at
 * once.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIVersion.h"

#include <algorithm>

namespace platform::ui {

void ProgressBar::SetValue(float newValue) {
    // NaN counts as empty rather than poisoning the layout.
    float clamped = newValue == newValue ? std::clamp(newValue, 0.0f, 1.0f) : 0.0f;
    // An equal value returns before the layout and the UI version are touched.
    if (clamped == value) {
        return;
    }
    value = clamped;
    ApplyFill();
    UIVersion::Bump();
}

void ProgressBar::SetFillRect(RectTransform* fill) {
    fillRect = fill;
    ApplyFill();
}

void ProgressBar::ApplyFill() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0, 0}, {value, 1});
        fill->SetOffsetMin({0, 0});
        fill->SetOffsetMax({0, 0});
    }
}

} // namespace platform::ui
