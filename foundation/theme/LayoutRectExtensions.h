#pragma once

#include "platform/runtime/Vector2.h"
#include "platform/ui/Rect.h"

namespace platform::ui {
class RectTransform;
}

namespace foundation {

class LayoutRectExtensions {
public:
    // Fits the rect inside its parent less the padding fraction, keeping its aspect; the new size
    // delta. A quarter turn swaps the parent's sides. Without a parent rect nothing changes.
    static platform::runtime::Vector2 SizeToParent(platform::ui::RectTransform& rect, float padding = 0);
    // The rect by world position, world scale and pivot: screen pixels on a screen-space canvas.
    static platform::ui::Rect LayoutRectToScreenSpace(const platform::ui::RectTransform& rect);
};

} // namespace foundation
