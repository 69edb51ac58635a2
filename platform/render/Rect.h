/*
 * A plain value rectangle stored as corner and size, with its far edges, centre and tests computed
 * on demand.
 */
#pragma once

#include "platform/render/Point.h"

namespace platform::render {

// Axis-aligned rectangle, y growing downwards (screen convention).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Point Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Left and top edges are inside, right and bottom are not, so two rects that share an edge do
    // not both contain a point on it.
    bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }

    bool operator==(const Rect&) const = default;
};

} // namespace platform::render
