#pragma once

#include "platform/tween/TweenHandle.h"

namespace platform::ui {
class Text;
}

namespace foundation {

// The loading screen's letter wave: each letter rises and pops from nothing, then bounces back,
// starting one after the other along the first line; the whole loops forever, yoyo. Made
// paused, linked to the text's object; the same wave as the busy overlay's letters.
class LoadingTextAnimation {
public:
    static platform::tween::TweenHandle Create(platform::ui::Text& text);
};

} // namespace foundation
