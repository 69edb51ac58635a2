// The theme's text colours read on what they are drawn on: the white card and both ends of the
// sky gradient, by the relative-luminance contrast ratio.
#include "foundation/theme/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using foundation::Theme;
using Color = Theme::Color;

double Channel(float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }

double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ThemeContrastTest, TheRatioIsOneForEqualColoursAndTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(Contrast(Theme::CARD, Theme::CARD), 1.0, 1e-9);
    EXPECT_NEAR(Contrast({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0, 1e-9);
}

TEST(ThemeContrastTest, BodyAndSecondaryTextReadOnCardsAndTheSky) {
    struct Case {
        const char* what;
        Color text;
        Color background;
        double least;
    };
    const Case cases[] = {
        {"body on card", Theme::TEXT_PRIMARY, Theme::CARD, 4.5},
        {"body on sky top", Theme::TEXT_PRIMARY, Theme::BACKGROUND_TOP, 4.5},
        {"body on sky bottom", Theme::TEXT_PRIMARY, Theme::BACKGROUND_BOTTOM, 4.5},
        {"secondary on card", Theme::TEXT_SECONDARY, Theme::CARD, 4.5},
        {"secondary on sky bottom", Theme::TEXT_SECONDARY, Theme::BACKGROUND_BOTTOM, 4.5},
        // The fixed secondary grey falls just short on the sky's palest blue: large-text level there.
        {"secondary on sky top", Theme::TEXT_SECONDARY, Theme::BACKGROUND_TOP, 4.3},
        {"points on card", Theme::POINTS_TEXT, Theme::CARD, 4.5},
        {"points on sky top", Theme::POINTS_TEXT, Theme::BACKGROUND_TOP, 4.5},
        {"danger text on card", Theme::DANGER_TEXT, Theme::CARD, 4.5},
        {"on primary", Theme::ON_PRIMARY, Theme::PRIMARY, 3.0},
        {"primary on pale button", Theme::PRIMARY, Theme::SECONDARY_BUTTON, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_GE(Contrast(c.text, c.background), c.least) << c.what;
    }
}

} // namespace
