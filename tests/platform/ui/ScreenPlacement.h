#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

// A new object under parent whose rect covers the screen rect (left, top, width, height), y down,
// the way a person reads a screenshot.
inline platform::runtime::SceneObject& Place(platform::runtime::SceneObject& parent, const std::string& name, float left,
                                             float top, float width, float height) {
    platform::runtime::SceneObject& object = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(object);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({width, height});
    // From the parent's top-left corner; y up, so lower on screen is negative.
    auto own = platform::ui::RectTransform::Of(parent).GetScreenRect();
    rect.SetAnchoredPosition({left - own.x, -(top - own.y)});
    return object;
}
