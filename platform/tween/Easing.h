#pragma once

#include "platform/tween/Ease.h"

namespace platform::tween {

class Easing {
public:
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;

    // Eased progress for t in 0..1; exactly 0 at t <= 0 and 1 at t >= 1. Back eases overshoot by
    // `overshoot` (ignored by the others).
    static float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);
};

} // namespace platform::tween
