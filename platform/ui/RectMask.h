#pragma once

#include "platform/runtime/Component.h"

namespace platform::ui {

// Clips drawing and taps of everything below its object to its RectTransform's rect (a scroll
// view's viewport holds one).
class RectMask : public runtime::Component {
public:
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform::ui
