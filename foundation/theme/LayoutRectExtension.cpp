/*
 * Combines a world-space centre and size with local half-sizes: a 100 by 50 rect at scale 2,
 * centred on the origin, gives (-50, -25, 200, 100).
 */
#include "foundation/theme/LayoutRectExtension.h"

#include "platform/ui/RectTransform.h"

namespace foundation {

platform::ui::Rect LayoutRectExtension::GetWorldSapceRect(const platform::ui::RectTransform& rt) {
    const platform::ui::Rect& r = rt.GetRect();
    const auto& world = rt.CanvasMatrix();
    platform::runtime::Vector2 c = world.TransformPoint(r.Center());
    platform::runtime::Vector2 s = world.TransformVector({r.width, r.height});
    return {c.x - r.width / 2, c.y - r.height / 2, s.x, s.y};
}

} // namespace foundation
