/*
 * Names the easing curves and the loop modes that tweens use to select their behaviour.
 */
#pragma once

namespace platform::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

enum class LoopType { Restart, Yoyo };

} // namespace platform::tween
