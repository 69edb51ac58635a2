#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {

class RectTransform;

// A value from 0 to 1 shown by stretching a fill rect from the left: the fill's anchors become
// (0, 0)-(value, 1) with zero offsets.
class ProgressBar : public runtime::Component {
public:
    float Value() const { return value; }
    // Clamped to 0..1.
    void SetValue(float newValue);
    void SetFillRect(RectTransform* fill);
    RectTransform* FillRect() const { return fillRect.Get(); }

private:
    void ApplyFill();

    float value = 0;
    runtime::Handle<RectTransform> fillRect;
};

} // namespace platform::ui
