// Each reward state has its own badge colour, and the badge's white word reads on it.
#include "points/rewards/RewardStateColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using points::RewardState;
using platform::runtime::Color;

// Turns each badge colour into WCAG relative luminance, undoing the sRGB curve per channel before
// weighting, then requires a contrast of at least 4.5 with ON_PRIMARY and a different colour for
// each pair of states.
double Channel(float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
// The lighter colour goes on top, so argument order does not matter: white on black gives 1.05 /
// 0.05 = 21, equal colours give 1.
double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(RewardStateColorTest, EachUnavailableStateHasItsOwnColourUnderReadableWhiteText) {
    const RewardState states[] = {RewardState::Expired, RewardState::OutOfStock, RewardState::Redeemed,
                                  RewardState::ComingSoon};
    for (RewardState a : states) {
        EXPECT_GE(Contrast(foundation::Theme::ON_PRIMARY, points::RewardStateColor(a)), 4.5) << int(a);
        for (RewardState b : states) {
            if (a != b) {
                EXPECT_NE(points::RewardStateColor(a), points::RewardStateColor(b)) << int(a) << " " << int(b);
            }
        }
    }
}

} // namespace
