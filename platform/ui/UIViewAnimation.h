#pragma once

#include "platform/runtime/Vector2.h"
#include "platform/tween/Ease.h"

namespace platform::ui {

// How a UIView enters or leaves: a fade of its CanvasGroup and optionally a scale and a move.
// Values are the hidden end: a show animates from them to rest, a hide from rest to them.
struct UIViewAnimation {
    static constexpr float DEFAULT_DURATION = 0.25f;

    float duration = DEFAULT_DURATION;
    tween::Ease ease = tween::Ease::OutCubic;
    bool fade = true;
    bool scale = false;
    runtime::Vector2 hiddenScale{0, 0};
    bool move = false;
    // Offset from the rest anchored position, in the parent's units.
    runtime::Vector2 hiddenOffset;

    static UIViewAnimation Fade() { return {}; }
    static UIViewAnimation FadeScale(runtime::Vector2 from = {0.8f, 0.8f}) {
        UIViewAnimation a;
        a.scale = true;
        a.hiddenScale = from;
        return a;
    }
    static UIViewAnimation FadeMove(runtime::Vector2 offset) {
        UIViewAnimation a;
        a.move = true;
        a.hiddenOffset = offset;
        return a;
    }
};

} // namespace platform::ui
