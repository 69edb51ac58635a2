/*
 * Tests label rectangles against a box and against each other for the chart tests, reporting
 * failures through gtest.
 */
#pragma once

#include "platform/chart/ChartLabel.h"
#include "platform/render/Rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks every chart test needs: labels inside the chart's box and clear of each other.
namespace chart_geometry {

// Strict comparisons let rectangles share an edge: one ending at x = 10 does not overlap one
// starting at 10.
inline bool Overlap(const platform::render::Rect& a, const platform::render::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

inline bool Inside(const platform::render::Rect& inner, const platform::render::Rect& outer) {
    const float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Right() <= outer.Right() + slack &&
           inner.Bottom() <= outer.Bottom() + slack;
}

inline void ExpectApartAndInside(const std::vector<platform::chart::ChartLabel>& labels,
                                 const platform::render::Rect& box, const std::string& what) {
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(Inside(labels[i].bounds, box)) << what << " label " << i << " leaves the box";
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(labels[i].bounds, labels[j].bounds)) << what << " labels " << i << " and " << j;
    }
}

} // namespace chart_geometry
