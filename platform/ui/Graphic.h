#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

namespace platform::ui {

// Something the renderer draws inside its object's RectTransform, with a colour. A raycast
// target stops taps over its rect (see EventSystem).
class Graphic : public runtime::Component {
public:
    const runtime::Color& GetColor() const { return color; }
    void SetColor(runtime::Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);

protected:
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    runtime::Color color;
    bool raycastTarget = true;
};

} // namespace platform::ui
