/*
 * Checks that redrawing only the changed parts of a scene leaves the same pixels as a full redraw.
 * The tests put boxes and labels on the fixture's canvas, step the runtime and then draw through
 * the fixture's renderer into the fixture's surface. Both carry state from one call to the next,
 * so order matters: an early DrawChanged sets the frame that the later ones are measured against.
 */
#include "SceneFixture.h"

#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteStore.h"

namespace {

using platform::render::DamageTracker;
using platform::render::Surface;

class DamageRegionTest : public SceneFixture {
protected:
    // The last frame is drawn again only where it changed; a full redraw of the same frame must
    // give the same pixels.
    DamageTracker::Damage ExpectPartialEqualsFull() {
        // The partial draw goes into the long-lived surface, the reference through a new renderer
        // into a new surface of equal pixel size. A stale area in the first therefore cannot also
        // be present in the second.
        DamageTracker::Damage damage = renderer.DrawChanged(runtime, surface);
        Surface full(surface.PixelWidth(), surface.PixelHeight());
        platform::render::SceneRenderer fresh;
        fresh.Draw(runtime, full);
        EXPECT_EQ(DifferingRows(surface, full), 0);
        return damage;
    }
};

TEST_F(DamageRegionTest, OnlyChangedAreasAreDrawnAndTheyMatchAFullRedraw) {
    auto& back = Box(canvasObject, "Back", 100, 100, 700, 900, BLUE);
    back.SetCornerRadius(40);
    auto& moving = Box(canvasObject, "Moving", 200, 300, 300, 400, RED);
    moving.SetCornerRadius(24);
    auto& over = Box(canvasObject, "Over", 350, 500, 200, 120, Color{0, 0.6f, 0.2f, 0.5f});
    auto& label = Label(canvasObject, "Label", 120, 1200, 800, 100, "วันนี้รู้สึกอย่างไรบ้าง");
    Label(canvasObject, "Still", 120, 1400, 800, 100, "สวัสดีครับ");
    runtime.Step();
    EXPECT_TRUE(renderer.DrawChanged(runtime, surface).whole); // nothing drawn before

    runtime.Step();
    // Nothing changed between the two steps, so the damage is an empty list and not a whole
    // redraw.
    DamageTracker::Damage idle = renderer.DrawChanged(runtime, surface);
    EXPECT_FALSE(idle.whole);
    EXPECT_TRUE(idle.pixels.empty());

    // A figure moves under a translucent box and over another; a text changes.
    platform::ui::RectTransform::Of(moving.GetSceneObject()).SetAnchoredPosition(
        platform::ui::RectTransform::Of(moving.GetSceneObject()).AnchoredPosition() + platform::runtime::Vector2{37.5f, -21.25f});
    runtime.Step();
    DamageTracker::Damage moved = ExpectPartialEqualsFull();
    ASSERT_FALSE(moved.whole);
    ASSERT_FALSE(moved.pixels.empty());
    // The old and new places of the 300 x 400 box together span about 338 x 421, some 142000 in
    // canvas units. The limit of 414720 leaves room for margins but not for a full redraw.
    EXPECT_LT(AreaOf(moved), 0.2f * 1080 * 1920);

    label.SetText("เล่าให้ฟังได้นะ ไม่ต้องรีบ");
    over.SetColor(Color{0.9f, 0.6f, 0.2f, 0.7f});
    runtime.Step();
    EXPECT_FALSE(ExpectPartialEqualsFull().whole);

    // Gone: what lay under it shows again.
    over.GetSceneObject().SetActive(false);
    // One box goes by deactivating its object, the other by disabling only the component; both
    // must uncover what lies beneath.
    back.SetEnabled(false);
    runtime.Step();
    ExpectPartialEqualsFull();
}

TEST_F(DamageRegionTest, APictureKeptToItsAspectDamagesOnlyTheBandItShows) {
    Box(canvasObject, "Back", 100, 100, 800, 900, BLUE);
    // A wide picture in a tall rect: shown in a band across its middle.
    Surface wide(40, 20, 40, 20);
    {
        platform::render::Painter painter(wide);
        painter.FillCircle({20, 10}, 9, platform::render::Color{1, 0.8f, 0.2f, 1});
    }
    uint64_t id = platform::render::SpriteStore::Add(platform::render::Image::FromSurface(wide));
    auto& picture = Box(canvasObject, "Picture", 200, 200, 400, 600, Color{1, 1, 1, 1});
    picture.SetSpriteId(id);
    picture.SetPreserveAspect(true);
    runtime.Step();
    renderer.DrawChanged(runtime, surface);

    auto& rect = platform::ui::RectTransform::Of(picture.GetSceneObject());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + platform::runtime::Vector2{30, -7});
    runtime.Step();
    DamageTracker::Damage moved = ExpectPartialEqualsFull();
    ASSERT_FALSE(moved.whole);
    ASSERT_EQ(moved.pixels.size(), 1u);
    // At 2:1 the picture fills the width of 400 and is 200 high. Moved by 7 it touches 207 rows,
    // which leaves 23 for margins.
    EXPECT_LT(moved.pixels[0].height, 230) << "the band of 200 and the move, not the rect of 600";
    // The store is reached through static calls, so the sprite would otherwise outlast this test.
    platform::render::SpriteStore::Remove(id);
}

TEST_F(DamageRegionTest, ANewSurfaceOrAForgottenFrameIsDrawnWhole) {
    Box(canvasObject, "Box", 100, 100, 300, 300, RED);
    runtime.Step();
    renderer.DrawChanged(runtime, surface);
    renderer.ForgetDrawn();
    EXPECT_TRUE(renderer.DrawChanged(runtime, surface).whole);
    // A plain Draw also makes the next DrawChanged start over, even though the scene has not
    // changed.
    renderer.Draw(runtime, surface);
    EXPECT_TRUE(renderer.DrawChanged(runtime, surface).whole);
}

} // namespace
