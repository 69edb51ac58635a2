#include "platform/render/Affine.h"

#include <cmath>

namespace platform::render {

Affine Affine::Rotation(double radians) {
    double c = std::cos(radians);
    double s = std::sin(radians);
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

Affine Affine::Inverted() const {
    double det = xx * yy - xy * yx;
    if (std::abs(det) < 1e-12) return Identity();
    double ixx = yy / det;
    double ixy = -xy / det;
    double iyx = -yx / det;
    double iyy = xx / det;
    return {ixx, iyx, ixy, iyy, -(ixx * x0 + ixy * y0), -(iyx * x0 + iyy * y0)};
}

} // namespace platform::render
