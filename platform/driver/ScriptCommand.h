#pragma once

#include "platform/runtime/Input.h"
#include "platform/runtime/Vector2.h"

#include <string>

namespace platform::driver {

// One line of a headless script, parsed.
struct ScriptCommand {
    enum class Kind {
        Wait, Tap, TapAt, Scroll, Swipe, Release, Type, Key, Back, Shot, ExpectVisible, ExpectHidden, ExpectText, Scene
    };

    Kind kind = Kind::Wait;
    int lineNumber = 0;
    std::string line;           // as written, without surrounding blanks
    double waitMillis = 0;      // Wait in time
    int waitFrames = 0;         // Wait in frames (then waitMillis is 0)
    std::string category;       // Tap, Scroll, Expect...
    std::string name;           // Tap, Scroll, Expect...; the picture of Shot; the scene of Scene
    std::string text;           // Type, ExpectText
    runtime::Vector2 point;     // TapAt, logical screen coordinates (y down)
    runtime::Vector2 delta;     // Scroll, logical px; positive y shows content further down
    runtime::Vector2 move;      // Swipe: the finger's movement, logical px (y down)
    bool hold = false;          // Swipe: the finger stays down until a Release
    runtime::TextInputEvent::Kind key = runtime::TextInputEvent::Kind::Enter; // Key
};

} // namespace platform::driver
