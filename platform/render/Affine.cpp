/*
 * Combines, applies and inverts 2D affine transforms. The matrix works in double while points and
 * rects are float, so Apply rounds only its result; Bounds is built on Apply.
 */
#include "platform/render/Affine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::render {

Affine Affine::Rotation(double radians) {
    double c = std::cos(radians);
    double s = std::sin(radians);
    // The order is xx, yx, xy, yy: a quarter turn takes (1, 0) to (0, 1), clockwise where y points
    // down.
    return {c, s, -s, c, 0.0, 0.0};
}

Affine Affine::operator*(const Affine& b) const {
    return {
        xx * b.xx + xy * b.yx,
        yx * b.xx + yy * b.yx,
        xx * b.xy + xy * b.yy,
        yx * b.xy + yy * b.yy,
        xx * b.x0 + xy * b.y0 + x0,
        yx * b.x0 + yy * b.y0 + y0,
    };
}

Point Affine::Apply(Point p) const {
    return {static_cast<float>(xx * p.x + xy * p.y + x0), static_cast<float>(yx * p.x + yy * p.y + y0)};
}

Rect Affine::Bounds(const Rect& r) const {
    if (xy == 0.0 && yx == 0.0) {
        // Neither rotated nor skewed (nearly every box, every frame): two corners decide.
        Point a = Apply({r.x, r.y}), b = Apply({r.Right(), r.Bottom()});
        // A negative scale swaps the corners: x from 2 to 5 scaled by -1 gives -2 and -5, put back
        // in order as -5 with width 3.
        if (b.x < a.x) std::swap(a.x, b.x);
        if (b.y < a.y) std::swap(a.y, b.y);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    const Point corners[] = {Apply({r.x, r.y}), Apply({r.Right(), r.y}), Apply({r.x, r.Bottom()}),
                             Apply({r.Right(), r.Bottom()})};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    return {left, top, right - left, bottom - top};
}

Affine Affine::Inverted() const {
    double det = xx * yy - xy * yx;
    if (std::abs(det) < 1e-12) return Identity();
    double ixx = yy / det;
    double ixy = -xy / det;
    double iyx = -yx / det;
    double iyy = xx / det;
    // The offset is carried through the inverse: x' = 2x + 10 gives x = 0.5x' - 5.
    return {ixx, iyx, ixy, iyy, -(ixx * x0 + ixy * y0), -(iyx * x0 + iyy * y0)};
}

} // namespace platform::render
