/*
 * Checks that Normalize gives a value's linear position between two bounds, and that a range of no
 * width or of overflowing width still gives a finite number.
 */
#include "foundation/text/FloatExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using foundation::FloatExtension;

TEST(FloatExtensionTest, NormalizeMapsTheRangeToZeroOne) {
    EXPECT_FLOAT_EQ(FloatExtension::Normalize(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(FloatExtension::Normalize(0, 0, 10), 0);
    EXPECT_FLOAT_EQ(FloatExtension::Normalize(10, 0, 10), 1);
    EXPECT_FLOAT_EQ(FloatExtension::Normalize(15, 10, 20), 0.5f);
    // Values outside the range are not clamped: (-5 - 0) / (10 - 0) = -0.5.
    EXPECT_FLOAT_EQ(FloatExtension::Normalize(-5, 0, 10), -0.5f);
    // Reversed bounds work too: (3 - 4) / (2 - 4) = 0.5.
    EXPECT_FLOAT_EQ(FloatExtension::Normalize(3, 4, 2), 0.5f);
}

TEST(FloatExtensionTest, AnEmptyRangeGivesZeroNeverNaNOrInfinity) {
    const float max = std::numeric_limits<float>::max();
    // The last two ranges overflow: max - (-max) is infinity in float, and infinity over infinity
    // would be NaN.
    const float cases[][3] = {{3, 3, 3}, {7, 3, 3}, {0, 0, 0}, {max, -max, max}, {1, -max, max}};
    for (const auto& c : cases) {
        float result = FloatExtension::Normalize(c[0], c[1], c[2]);
        EXPECT_TRUE(std::isfinite(result)) << c[0] << " in " << c[1] << ".." << c[2];
    }
    EXPECT_EQ(FloatExtension::Normalize(7, 3, 3), 0);
    EXPECT_EQ(FloatExtension::Normalize(3, 3, 3), 0);
}
