/*
 * Builds, combines and inverts 2D affine transforms, where x' = a*x + c*y + tx and y' = b*x + d*y
 * + ty.
 */
#include "platform/runtime/Matrix2D.h"

#include <cmath>
#include <numbers>

namespace platform::runtime {

Matrix2D Matrix2D::FromTRS(Vector2 position, float rotationDegrees, Vector2 scale) {
    float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // Scale applies first, then rotation, then translation: 90 degrees with scale (2, 1) takes (1,
    // 0) to about (0, 2).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

// The right operand is applied first.
Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Matrix2D Matrix2D::Inverse() const {
    float det = a * d - b * c;
    // A collapsed matrix, such as one with zero scale, has no inverse and yields a
    // default-constructed one.
    if (std::fabs(det) < 1e-12f) {
        return {};
    }
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

} // namespace platform::runtime
