#pragma once

#include "platform/ui/Rect.h"

namespace platform::ui {
class RectTransform;
}

namespace foundation {

class LayoutRectExtension {
public:
    // The local rect's centre carried to world space, placed with the local size, then the size
    // replaced by the world size with the lower-left corner kept.
    static platform::ui::Rect GetWorldSapceRect(const platform::ui::RectTransform& rt);
};

} // namespace foundation
