#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class RectTransform;

// A viewport over a larger content rect. The normalised position is 0..1 on each axis: x 0 is
// the content's left edge at the viewport's left, y 1 is the content's top at the viewport's
// top. OnValueChanged reports the normalised position whenever the content has moved or
// resized (checked after the tweens of each frame); anyone may also Invoke it by hand.
class ScrollView : public runtime::Component {
public:
    // Default: the scroll view's own RectTransform.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* newContent);
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }

    // The content's rect and the viewport's, both in the viewport's local space.
    Rect ContentRect() const;
    Rect ViewRect() const;

    runtime::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(runtime::Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Moves the content by a distance in viewport units on the enabled axes, kept inside the
    // scrollable range (for a mouse wheel or a drag).
    void ScrollBy(runtime::Vector2 delta);

    UIEvent<runtime::Vector2>& OnValueChanged() { return onValueChanged; }

protected:
    void LateUpdate() override;

private:
    void SetAxis(int axis, float value);

    runtime::Handle<RectTransform> viewport;
    runtime::Handle<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    UIEvent<runtime::Vector2> onValueChanged;
    bool seen = false;
    runtime::Vector2 seenPosition;
    Rect seenContent;
};

} // namespace platform::ui
