/*
 * Converts points between a logical canvas and a pixel target with the one scale and offset that
 * Fit works out.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace platform::render {

Letterbox Letterbox::Fit(double logicalWidth, double logicalHeight, double targetWidth, double targetHeight) {
    // An empty size gives the identity, so ToLogical has no zero scale to divide by.
    if (logicalWidth <= 0.0 || logicalHeight <= 0.0 || targetWidth <= 0.0 || targetHeight <= 0.0) return {};
    // A 100 x 50 canvas in 200 x 200 gets min(2, 4) = 2 and offsets 0 and 50.
    double scale = std::min(targetWidth / logicalWidth, targetHeight / logicalHeight);
    return {scale, (targetWidth - logicalWidth * scale) * 0.5, (targetHeight - logicalHeight * scale) * 0.5};
}

Point Letterbox::ToTarget(Point logical) const {
    return {static_cast<float>(logical.x * scale + offsetX), static_cast<float>(logical.y * scale + offsetY)};
}

// Points on the bars come out beyond the canvas, unclamped.
Point Letterbox::ToLogical(Point target) const {
    return {static_cast<float>((target.x - offsetX) / scale), static_cast<float>((target.y - offsetY) / scale)};
}

Rect Letterbox::ContentRect(double logicalWidth, double logicalHeight) const {
    return {static_cast<float>(offsetX), static_cast<float>(offsetY), static_cast<float>(logicalWidth * scale),
            static_cast<float>(logicalHeight * scale)};
}

} // namespace platform::render
