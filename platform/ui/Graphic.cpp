/*
 * Stores a graphic's colour and raycast flag and bumps UIVersion when they are set or the
 * component wakes, is enabled or is disabled.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/UIVersion.h"

namespace platform::ui {

void Graphic::SetColor(runtime::Color value) {
    // Setting an equal colour leaves the version alone.
    if (color == value) {
        return;
    }
    color = value;
    UIVersion::Bump();
}

void Graphic::SetAlpha(float value) {
    runtime::Color next = color;
    next.a = value;
    SetColor(next);
}

void Graphic::SetRaycastTarget(bool value) {
    raycastTarget = value;
    UIVersion::Bump();
}

void Graphic::Awake() { UIVersion::Bump(); }
void Graphic::OnEnable() { UIVersion::Bump(); }
void Graphic::OnDisable() { UIVersion::Bump(); }

} // namespace platform::ui
