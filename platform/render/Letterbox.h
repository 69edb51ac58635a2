#pragma once

#include "platform/render/Point.h"
#include "platform/render/Rect.h"

namespace platform::render {

// Fits a logical canvas into a pixel target keeping its aspect: uniform scale, centred, bars on
// the two sides that are too long.
struct Letterbox {
    double scale = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    static Letterbox Fit(double logicalWidth, double logicalHeight, double targetWidth, double targetHeight);

    Point ToTarget(Point logical) const;
    Point ToLogical(Point target) const;
    // The logical canvas's area in target pixels.
    Rect ContentRect(double logicalWidth, double logicalHeight) const;
};

} // namespace platform::render
