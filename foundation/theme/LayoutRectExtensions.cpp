/*
 * Sizes a rect to fit its parent and computes a rect's placement from its world transform. The
 * first method writes the new size to the rect; the second only reads.
 */
#include "foundation/theme/LayoutRectExtensions.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace foundation {

using platform::runtime::Vector2;

platform::runtime::Vector2 LayoutRectExtensions::SizeToParent(platform::ui::RectTransform& rect, float padding) {
    platform::ui::RectTransform* parent = rect.ParentRectTransform();
    if (!parent) {
        return rect.SizeDelta();
    }
    Vector2 parentSize = parent->Size();
    float w = parentSize.x;
    float h = parentSize.y;
    // The world rotation, in whole degrees 0..359: a quarter turn lays the rect on its side.
    const auto& world = rect.CanvasMatrix();
    long degrees = std::lround(std::atan2(world.b, world.a) * 180.0 / std::numbers::pi);
    // Folds opposite turns together, negative ones included: -90 becomes 90, and 180 becomes 0.
    long remainder = ((degrees % 180) + 180) % 180;
    if (remainder == 90) {
        std::swap(w, h);
    }
    float k = 1 - padding;
    Vector2 size = rect.SizeDelta();
    float aspect = size.x / size.y;
    // Height is tried first and width only if it overflows: a 200 by 100 rect in a 100 by 100
    // parent with padding 0.1 gets 180 by 90, then 90 by 45.
    float height = k * h;
    float width = aspect * height;
    if (width > k * w) {
        width = k * w;
        height = width / aspect;
    }
    rect.SetSizeDelta({width, height});
    return rect.SizeDelta();
}

platform::ui::Rect LayoutRectExtensions::LayoutRectToScreenSpace(const platform::ui::RectTransform& rect) {
    const platform::ui::Rect& local = rect.GetRect();
    const platform::runtime::SceneObject& object = rect.GetSceneObject();
    Vector2 scale = object.WorldScale();
    Vector2 position = object.WorldPosition();
    float width = local.width * scale.x;
    float height = local.height * scale.y;
    Vector2 pivot = rect.Pivot();
    // The position marks the pivot, so the corner lies back by that share of the size: position
    // 100, width 40 and pivot 0.5 give 80.
    return {position.x - width * pivot.x, position.y - height * pivot.y, width, height};
}

} // namespace foundation
