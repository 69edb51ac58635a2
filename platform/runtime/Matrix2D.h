#pragma once

#include "platform/runtime/Vector2.h"

namespace platform::runtime {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix2D {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scale first, then rotate (degrees, counter-clockwise in a y-up frame), then translate.
    static Matrix2D FromTRS(Vector2 position, float rotationDegrees, Vector2 scale);

    // (this * other) applies other first.
    Matrix2D operator*(const Matrix2D& other) const;
    Vector2 TransformPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // A singular matrix (a zero scale) inverts to the identity rather than to infinities.
    Matrix2D Inverse() const;
    bool operator==(const Matrix2D&) const = default;
};

} // namespace platform::runtime
