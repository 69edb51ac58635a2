#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Point.h"

namespace platform::render {

struct GradientStop {
    float offset = 0.0f; // 0..1 along start -> end
    Color color;

    bool operator==(const GradientStop&) const = default;
};

// A linear gradient between two points in the coordinates of the shape it fills.
struct LinearGradient {
    Point start;
    Point end;
    std::vector<GradientStop> stops;

    static LinearGradient Vertical(float top, float bottom, Color from, Color to) {
        return {{0.0f, top}, {0.0f, bottom}, {{0.0f, from}, {1.0f, to}}};
    }

    bool operator==(const LinearGradient&) const = default;
};

} // namespace platform::render
