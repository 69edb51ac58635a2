/*
 * Draws the stick figure through the scene renderer and samples pixels to check where its parts
 * land and in which colours. Each test places the figure, changes its animation, tint or
 * transform, calls Drawn, and only then reads pixels, since these show the last drawing. Expected
 * positions come from the fit of 200 units into 480 pixels.
 */
#include "StickFigure.h"

#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "tests/platform/render/SceneFixture.h"

using namespace platform::skeleton;

namespace {

// Compares red, green and blue only; alpha is ignored.
bool Near(platform::render::Color c, float r, float g, float b, float tolerance = 0.05f) {
    return std::abs(c.r - r) < tolerance && std::abs(c.g - g) < tolerance && std::abs(c.b - b) < tolerance;
}

// The stick figure in the screen rect (300, 600, 480 x 480): 2.4 pixels a unit, its root at
// (540, 840), the body from 420 to 660 across, the hand around (660, 840).
class FigureRenderTest : public SceneFixture {
protected:
    SkeletonFigure& Stick() {
        auto& figure = Place(canvasObject, "Stick", 300, 600, 480, 480).AddComponent<SkeletonFigure>();
        figure.SetFigure(FigureLoader::Parse(StickFigure().dump(), "stick.json"));
        return figure;
    }
};

} // namespace

TEST_F(FigureRenderTest, DrawsItsPartsFittedIntoItsRectAndNothingOutside) {
    Stick();
    Drawn();
    EXPECT_TRUE(Near(Pixel(540, 840), 1, 0, 0)) << "the body";
    EXPECT_TRUE(Near(Pixel(660, 840), 0, 0, 1)) << "the hand";
    // Nine tenths, not all, because the body's rounded corners leave some sky in its square.
    EXPECT_GT(InkedPixels(420, 720, 240, 240), 240 * 240 * 9 / 10);
    EXPECT_EQ(InkedPixels(0, 0, 1080, 700), 0);
    EXPECT_EQ(InkedPixels(0, 980, 1080, 940), 0);
    EXPECT_EQ(InkedPixels(0, 700, 400, 280), 0);
}

TEST_F(FigureRenderTest, DrawsThePoseOfTheFrame) {
    SkeletonFigure& figure = Stick();
    figure.SetAnimation(0, "Swing", false);
    runtime.AdvanceMillis(500);
    Drawn();
    // The hand's centre is 50 units from the root, 120 pixels. Turned by 90 degrees it goes from
    // (660, 840) to (540, 960), as y grows downwards.
    EXPECT_TRUE(Near(Pixel(540, 960), 0, 0, 1)) << "the arm turned down a quarter";
    EXPECT_TRUE(IsSky(660, 840));
}

TEST_F(FigureRenderTest, TintMultipliesTheColoursAndItsAlphaFadesOrHides) {
    SkeletonFigure& figure = Stick();
    figure.SetColor({0.5f, 0.5f, 0.5f, 1});
    Drawn();
    EXPECT_TRUE(Near(Pixel(540, 840), 0.5f, 0, 0));
    EXPECT_TRUE(Near(Pixel(660, 840), 0, 0, 0.5f));

    figure.SetColor({1, 1, 1, 0.5f});
    Drawn();
    platform::render::Color half = Pixel(540, 840);
    EXPECT_GT(half.r, 0.9f);
    // The body has no green of its own, so any green here is the sky's, at about half strength.
    EXPECT_GT(half.g, 0.4f) << "the sky shows through";
    EXPECT_LT(half.g, 0.6f);

    figure.SetColor({1, 1, 1, 0});
    Drawn();
    EXPECT_EQ(InkedPixels(300, 600, 480, 480), 0);
}

TEST_F(FigureRenderTest, ANegativeXScaleMirrorsIt) {
    SkeletonFigure& figure = Stick();
    // Mirrored about its centre, as a figure placed by its middle is.
    auto& rect = platform::ui::RectTransform::Of(figure.GetSceneObject());
    rect.SetPivot({0.5f, 0.5f});
    // The centre of the rect: 300 + 240 across and 600 + 240 down, with y negative below the top.
    rect.SetAnchoredPosition({540, -840});
    figure.GetSceneObject().SetLocalScale({-1, 1});
    runtime.Step();
    Drawn();
    EXPECT_TRUE(Near(Pixel(420, 840), 0, 0, 1)) << "the hand on the other side";
    EXPECT_TRUE(Near(Pixel(540, 840), 1, 0, 0));
    // Column 672 lies inside the unmirrored hand, which spans 636 to 684, and clear of the body's
    // edge at 660.
    EXPECT_TRUE(IsSky(672, 840)) << "and none where it was";
}
