#pragma once

#include "platform/runtime/Vector2.h"

namespace platform::ui {

// Axis-aligned rectangle: (x, y) is the corner with the smallest coordinates. In layout and
// canvas space (y up) that is the bottom-left corner; in screen space (y down) the top-left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    runtime::Vector2 Min() const { return {x, y}; }
    runtime::Vector2 Max() const { return {x + width, y + height}; }
    runtime::Vector2 Size() const { return {width, height}; }
    runtime::Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a tap on a border of two touching rects hits both candidates.
    bool Contains(runtime::Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

} // namespace platform::ui
