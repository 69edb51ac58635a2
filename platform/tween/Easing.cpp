/*
 * Turns linear progress into eased progress through one switch over closed-form curves. The ends
 * are returned before the switch, so rounding inside a curve can't stop a tween short of 0 or 1.
 */
#include "platform/tween/Easing.h"

namespace platform::tween {

namespace {
// Four parabolas that meet at 1. Since n equals d * d, the first reaches n / (d * d) = 1 at t = 1
// / d; the second dips to 0.75 and is back at 0.25 + 0.75 = 1 at t = 2 / d. Changing one constant
// alone breaks these joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Cube(float x) {
    return x * x * x;
}
} // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    float s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1 - Cube(1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * Cube(t) : 1 - Cube(2 - 2 * t) / 2;
    case Ease::InBack:
        return (s + 1) * Cube(t) - s * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (s + 1) * Cube(u) + s * u * u;
    }
    case Ease::InOutBack: {
        float c = s * 1.525f;
        float u = 2 * t;
        if (u < 1) {
            return u * u * ((c + 1) * u - c) / 2;
        }
        // Shifts u to -1..0 for the second half; at t = 0.5 this gives (-(c + 1) + c + 2) / 2 =
        // 0.5, matching the first half.
        u -= 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace platform::tween
