#include "StickFigure.h"

#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "tests/platform/render/SceneFixture.h"

namespace {

using platform::render::DamageTracker;
using platform::render::Surface;

struct FigureDamageTest : SceneFixture {
    platform::skeleton::SkeletonFigure& figure = Place(canvasObject, "Robot", 300, 500, 400, 400)
                                                     .AddComponent<platform::skeleton::SkeletonFigure>();
    platform::ui::Image* over = nullptr;

    FigureDamageTest() {
        Box(canvasObject, "Back", 100, 100, 800, 1200, BLUE).SetCornerRadius(40);
        figure.SetFigure(platform::skeleton::FigureLoader::Parse(StickFigure().dump(), "stick.json"));
        over = &Box(canvasObject, "Over", 450, 650, 200, 120, Color{0, 0.6f, 0.2f, 0.5f});
        Label(canvasObject, "Label", 120, 1400, 800, 100, "สวัสดีครับ");
    }

    DamageTracker::Damage ExpectPartialEqualsFull() {
        DamageTracker::Damage damage = renderer.DrawChanged(runtime, surface);
        Surface full(surface.PixelWidth(), surface.PixelHeight());
        platform::render::SceneRenderer fresh;
        fresh.Draw(runtime, full);
        EXPECT_EQ(DifferingRows(surface, full), 0);
        return damage;
    }
};

} // namespace

// A figure that swings its arm redraws only its own box, under and over other graphics, and the
// result is the full redraw's to the pixel; a still one redraws nothing.
TEST_F(FigureDamageTest, AMovingFigureRedrawsOnlyItsBoxAndMatchesAFullRedraw) {
    runtime.Step();
    EXPECT_TRUE(renderer.DrawChanged(runtime, surface).whole) << "nothing drawn before";
    runtime.Step();
    DamageTracker::Damage still = renderer.DrawChanged(runtime, surface);
    EXPECT_FALSE(still.whole);
    EXPECT_TRUE(still.pixels.empty()) << "no animation, no change";

    ASSERT_TRUE(figure.SetAnimation(0, "Swing", true));
    for (int frame = 0; frame < 12; ++frame) {
        runtime.AdvanceMillis(70);
        DamageTracker::Damage moved = ExpectPartialEqualsFull();
        ASSERT_FALSE(moved.whole) << frame;
        ASSERT_FALSE(moved.pixels.empty()) << frame;
        EXPECT_LE(AreaOf(moved), 420.0f * 420.0f) << "within the figure's box";
    }

    // Between two shown poses, a frame drawn for another change leaves the figure as it stands.
    for (uint64_t shown = figure.PaintVersion(); figure.PaintVersion() == shown;) runtime.Step();
    ExpectPartialEqualsFull();
    const uint64_t shown = figure.PaintVersion();
    over->SetColor(Color{0.9f, 0.6f, 0.2f, 0.7f});
    runtime.Step(); // a 60th of a second later: the pose moved, not yet shown
    EXPECT_EQ(figure.PaintVersion(), shown);
    DamageTracker::Damage other = ExpectPartialEqualsFull();
    ASSERT_FALSE(other.whole);
    EXPECT_LE(AreaOf(other), 210.0f * 130.0f) << "only the box that changed";

    // Hidden by its tint, then shown again: where it stood is drawn again.
    figure.SetColor(Color{1, 1, 1, 0});
    runtime.Step();
    EXPECT_FALSE(ExpectPartialEqualsFull().whole);
    figure.SetColor(Color{1, 1, 1, 1});
    runtime.Step();
    EXPECT_FALSE(ExpectPartialEqualsFull().whole);
}
