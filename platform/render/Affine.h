#pragma once

#include "platform/render/Rect.h"

namespace platform::render {

// 2D affine transform in Cairo's layout: x' = xx*x + xy*y + x0, y' = yx*x + yy*y + y0.
struct Affine {
    double xx = 1.0;
    double yx = 0.0;
    double xy = 0.0;
    double yy = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;

    static Affine Identity() { return {}; }
    static Affine Translation(double dx, double dy) { return {1.0, 0.0, 0.0, 1.0, dx, dy}; }
    static Affine Scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    static Affine Rotation(double radians);

    // (a * b) applies b first, then a.
    Affine operator*(const Affine& b) const;
    Point Apply(Point p) const;
    // The upright box around a rect carried through this transform.
    Rect Bounds(const Rect& r) const;
    // Identity when the transform is not invertible.
    Affine Inverted() const;

    bool operator==(const Affine&) const = default;
};

} // namespace platform::render
