/*
 * Checks the plain maths that drawing rests on, with no surface involved: reading hex colours,
 * fitting a 1080 x 1920 canvas into targets of other shapes, and combining and inverting affine
 * transforms. Expected values are written out as fractions or worked by hand, and compared within
 * small tolerances where rounding comes in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/render/Affine.h"
#include "platform/render/Color.h"
#include "platform/render/Letterbox.h"

using namespace platform::render;

TEST(ColorTest, ParsesHexAndRejectsMalformedValues) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // Six digits give alpha 1, with or without the leading #; eight digits carry alpha last, so 80
    // becomes 128 / 255, about 0.5. Three or seven digits are refused.
    const Case cases[] = {
        {"#5B7CFA", true, {0x5B / 255.0f, 0x7C / 255.0f, 0xFA / 255.0f, 1.0f}},
        {"5b7cfa", true, {0x5B / 255.0f, 0x7C / 255.0f, 0xFA / 255.0f, 1.0f}},
        {"#00000080", true, {0.0f, 0.0f, 0.0f, 128 / 255.0f}},
        {"#FFF", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"#5B7CFA0", false, {}},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = Color::TryParseHex(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        // A refused text leaves the optional empty, so there is nothing to dereference below.
        if (!c.ok) continue;
        EXPECT_FLOAT_EQ(parsed->r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(parsed->g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(parsed->b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(parsed->a, c.expected.a) << c.text;
    }
    EXPECT_FLOAT_EQ(Color::FromHex("#000000", 0.6f).a, 0.6f);
    // FromHex throws where TryParseHex returns an empty optional.
    EXPECT_THROW(Color::FromHex("nope"), std::invalid_argument);
}

TEST(LetterboxTest, FitsThePortraitCanvasIntoTargets) {
    struct Case {
        double width, height, scale, offsetX, offsetY;
    };
    // The smaller of the two ratios wins. For 450 x 1000 it is 450 / 1080, which makes the canvas
    // 800 high and leaves two bars of 100.
    const Case cases[] = {
        {450, 800, 450.0 / 1080, 0, (800 - 1920 * (450.0 / 1080)) / 2},
        {1080, 1920, 1, 0, 0},
        {540, 960, 0.5, 0, 0},
        {1000, 1000, 1000.0 / 1920, (1000 - 1080 * (1000.0 / 1920)) / 2, 0},  // too wide: bars left and right
        {450, 1000, 450.0 / 1080, 0, (1000 - 1920 * (450.0 / 1080)) / 2},     // too tall: bars top and bottom
    };
    for (const Case& c : cases) {
        Letterbox fit = Letterbox::Fit(1080, 1920, c.width, c.height);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.offsetX, c.offsetX, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.offsetY, c.offsetY, 1e-9) << c.width << "x" << c.height;
        // The far corner must keep the same distance from its edges as the near one, which shows
        // that the canvas is centred.
        Point corner = fit.ToTarget({1080, 1920});
        EXPECT_NEAR(corner.x, c.width - c.offsetX, 1e-3);
        EXPECT_NEAR(corner.y, c.height - c.offsetY, 1e-3);
        Point back = fit.ToLogical(fit.ToTarget({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(AffineTest, ComposesAndInverts) {
    Affine m = Affine::Translation(10, 20) * Affine::Rotation(std::numbers::pi / 2) * Affine::Scaling(2, 3);
    Point p = m.Apply({1, 1});  // scale -> (2,3), rotate 90° -> (-3,2), translate -> (7,22)
    EXPECT_NEAR(p.x, 7, 1e-5);
    EXPECT_NEAR(p.y, 22, 1e-5);
    Point back = m.Inverted().Apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // A scale of 0 on one axis cannot be undone; the answer is then the identity.
    EXPECT_EQ(Affine::Scaling(0, 1).Inverted(), Affine::Identity());
}
