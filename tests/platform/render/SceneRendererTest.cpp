/*
 * Builds small scenes of images, texts and controls, draws them with SceneRenderer and probes
 * single pixels or counts inked ones. Most tests follow one path: place objects by screen
 * rectangle, call Drawn, check, then change a component and draw again to see the change arrive.
 * Probe points are chosen by hand from the rectangles, so moving a box means recomputing the
 * points that refer to it. Two tests also write snapshots to a temporary folder, and some read the
 * renderer's statistics of the last frame.
 */
#include "SceneFixture.h"

#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DisabledLook.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/TextMeasurer.h"

#include <filesystem>

using namespace platform::ui;
namespace render = platform::render;

namespace {

// The process id keeps test processes that run at the same time out of each other's folder.
std::string TempFile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("scene-renderer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Each channel must match on its own, and alpha is ignored. The default tolerance of 0.03 allows
// about 7 steps of 255, enough for rounding and blending.
bool Near(render::Color c, platform::runtime::Color expected, float tolerance = 0.03f) {
    return std::abs(c.r - expected.r) < tolerance && std::abs(c.g - expected.g) < tolerance &&
           std::abs(c.b - expected.b) < tolerance;
}

} // namespace

class SceneRendererTest : public SceneFixture {
protected:
    static constexpr Color PRIMARY{0x5B / 255.0f, 0x7C / 255.0f, 0xFA / 255.0f, 1};

    // A pill button as the screens make one: its fill and the Button on one object, a white
    // label and a small red mark under it.
    struct Pill {
        Image& fill;
        Button& button;
    };
    Pill MakePill(float top) {
        Image& fill = Box(canvasObject, "Pill", 100, top, 880, 120, PRIMARY);
        fill.SetCornerRadius(60);
        auto& button = fill.GetSceneObject().AddComponent<Button>();
        Text& label = Label(fill.GetSceneObject(), "Label", 300, top, 600, 120, "ถัดไป");
        label.SetColor({1, 1, 1, 1});
        label.SetFontSize(56);
        label.SetVerticalAlignment(TextVerticalAlignment::Middle);
        // The mark spans x 800 to 840 and lies inside the label's rectangle. Scans for the label's
        // ink have to stop before x 800, or they would pick up the red.
        Box(fill.GetSceneObject(), "Mark", 800, top + 40, 40, 40, RED);
        return {fill, button};
    }
    // The pixel of the rect that differs most from the colour: a label's ink on its fill.
    render::Color FarthestFrom(platform::runtime::Color from, int left, int top, int width, int height) {
        // Glyph edges are blends of ink and fill, so the pixel with the largest summed channel
        // difference is the one nearest to pure ink. Starting best at -1 makes the first pixel
        // count even when it equals the given colour.
        render::Color farthest;
        float best = -1;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                render::Color c = Pixel(x, y);
                float d = std::abs(c.r - from.r) + std::abs(c.g - from.g) + std::abs(c.b - from.b);
                if (d > best) {
                    best = d;
                    farthest = c;
                }
            }
        }
        return farthest;
    }
};

TEST_F(SceneRendererTest, SnapshotOfThaiTextHasItsSizeAndInkOnlyWhereTheTextIs) {
    Text& title = Label(canvasObject, "Title", 100, 400, 880, 200, "สวัสดีครับ น้องๆ ที่นี่");
    title.SetFontSize(72);
    title.SetFontFamily(Text::HEADING_FONT);

    std::string path = TempFile("thai.png");
    std::string error;
    // The snapshot is half the canvas size in both directions, so the file's dimensions come from
    // the arguments and not from the 1080 by 1920 canvas.
    ASSERT_TRUE(renderer.Snapshot(runtime, path, 540, 960, &error)) << error;
    auto png = render::Image::LoadFile(path, &error);
    ASSERT_NE(png, nullptr) << error;
    EXPECT_EQ(png->Width(), 540);
    EXPECT_EQ(png->Height(), 960);

    Drawn();
    // Glyphs in the text's rect, the sky above and below it.
    EXPECT_GT(InkedPixels(100, 400, 880, 200), 2000);
    // The empty areas stop 20 pixels short of the text's rectangle, which spans y 400 to 600.
    EXPECT_EQ(InkedPixels(0, 0, 1080, 380), 0);
    EXPECT_EQ(InkedPixels(0, 620, 1080, 1300), 0);
    EXPECT_EQ(renderer.LastStats().texts, 1);
}

TEST_F(SceneRendererTest, DrawsInTreeOrderAndSkipsWhatIsInactive) {
    Box(canvasObject, "Under", 100, 100, 300, 300, RED);
    // Under and Over share the square from 200 to 400, and the probe at 300,300 lies in it. Its
    // colour therefore tells which of the two was drawn last.
    Image& over = Box(canvasObject, "Over", 200, 200, 300, 300, BLUE);
    Image& hidden = Box(canvasObject, "Hidden", 600, 100, 200, 200, RED);
    hidden.GetSceneObject().SetActive(false);
    Image& disabled = Box(canvasObject, "Disabled", 600, 400, 200, 200, RED);
    disabled.SetEnabled(false);
    // A canvas made later but sorted lower draws first, so the first canvas covers it.
    SceneObject& backObject = runtime.CreateObject("Back");
    backObject.AddComponent<Canvas>().SetSortOrder(-1);
    Box(backObject, "Behind", 150, 1000, 300, 300, RED);
    Box(canvasObject, "Front", 150, 1000, 100, 100, BLUE);

    Drawn();
    EXPECT_TRUE(Near(Pixel(150, 150), RED));
    EXPECT_TRUE(Near(Pixel(300, 300), BLUE)) << "the later sibling is on top";
    EXPECT_TRUE(IsSky(700, 200));
    EXPECT_TRUE(IsSky(700, 500));
    // This point lies in both Behind and Front, while 400,1200 below is covered by Behind alone.
    // Together they show that the lower canvas is drawn and that the first one covers it.
    EXPECT_TRUE(Near(Pixel(200, 1050), BLUE));
    EXPECT_TRUE(Near(Pixel(400, 1200), RED));

    // Moving Over to the front of the sibling list makes it draw first, so Under now wins the
    // shared square.
    over.GetSceneObject().SetAsFirstSibling();
    Drawn();
    EXPECT_TRUE(Near(Pixel(300, 300), RED));
}

TEST_F(SceneRendererTest, GroupAlphasMultiplyAndMasksClip) {
    SceneObject& outer = Place(canvasObject, "Outer", 0, 0, 1080, 1920);
    CanvasGroup::Of(outer).SetAlpha(0.5f);
    SceneObject& inner = Place(outer, "Inner", 0, 0, 1080, 600);
    CanvasGroup::Of(inner).SetAlpha(0.5f);
    Image& faded = Box(inner, "Faded", 100, 100, 200, 200, {0, 0, 0, 1});
    faded.SetAlpha(0.8f);

    SceneObject& viewport = Place(canvasObject, "Viewport", 100, 800, 400, 200);
    viewport.AddComponent<RectMask>();
    // The content spans x 0 to 1080 and y 700 to 1100, far more than the viewport's 100 to 500 and
    // 800 to 1000. The three sky probes below lie inside the content but outside the viewport, so
    // only clipping can leave them empty.
    Box(viewport, "Content", 0, 700, 1080, 400, BLUE);

    Drawn();
    // 0.5 * 0.5 * 0.8 of black over the sky leaves about 80 % of its brightness.
    render::Color mixed = Pixel(200, 200);
    EXPECT_NEAR(mixed.g, 0.96f * 0.8f, 0.04f);
    EXPECT_TRUE(Near(Pixel(300, 900), BLUE));
    EXPECT_TRUE(IsSky(50, 900)) << "left of the mask";
    EXPECT_TRUE(IsSky(300, 750)) << "above the mask";
    EXPECT_TRUE(IsSky(600, 900)) << "right of the mask";
}

TEST_F(SceneRendererTest, ImagesRoundTheirCornersAndTintTheirSprites) {
    Image& pill = Box(canvasObject, "Pill", 100, 100, 400, 120, BLUE);
    pill.SetCornerRadius(1000); // limited to half the height
    // A white sprite shown through the image's colour.
    render::Surface white(8, 8, 8, 8);
    white.Clear(render::Color::White());
    // The store is reached through static calls and not through the fixture, so the sprite is
    // removed again at the end of the test.
    uint64_t id = render::SpriteStore::Add(render::Image::FromSurface(white));
    Image& sprite = Box(canvasObject, "Sprite", 100, 400, 200, 200, RED);
    sprite.SetSpriteId(id);
    std::string png = TempFile("white.png");
    ASSERT_TRUE(white.SavePng(png));
    Image& file = Box(canvasObject, "File", 400, 400, 200, 200, {1, 1, 1, 1});
    file.SetSprite(png);
    Image& missing = Box(canvasObject, "Missing", 700, 400, 200, 200, RED);
    missing.SetSpriteId(987654);

    Drawn();
    EXPECT_TRUE(Near(Pixel(300, 160), BLUE));
    // With the radius limited to 60 the corner's centre is at 160,160. The probe is 58 away on
    // both axes, about 82 in all, and so outside the curve.
    EXPECT_TRUE(IsSky(102, 102)) << "the pill's corner is round";
    EXPECT_TRUE(Near(Pixel(200, 500), RED)) << "tinted sprite";
    EXPECT_TRUE(Near(Pixel(500, 500), {1, 1, 1, 1})) << "sprite from a file";
    EXPECT_TRUE(IsSky(800, 500)) << "an unknown sprite draws nothing";
    render::SpriteStore::Remove(id);
}

TEST_F(SceneRendererTest, AButtonThatCannotBePressedLooksIt) {
    using platform::ui::DisabledLook;
    [[maybe_unused]] Pill on = MakePill(200);
    Pill off = MakePill(500);
    Pill held = MakePill(800);
    // Only this button has its own flag cleared. The held one is blocked through its group and
    // must keep its normal colours.
    off.button.SetInteractable(false);
    // A group held back for an animation is no reason to grey its buttons for a moment.
    CanvasGroup::Of(held.fill.GetSceneObject()).SetInteractable(false);
    std::string error;
    ASSERT_TRUE(renderer.Snapshot(runtime, TempFile("disabled_button.png"), 540, 960, &error)) << error;

    Drawn();
    struct Case {
        const char* name;
        int top;
        Color fill;
        Color label;
        Color mark;
    };
    // Children of a disabled button other than its label are expected to be mixed half and half
    // with the disabled fill, so the red mark fades but stays recognisable.
    const Color halfMark = RED * 0.5f + DisabledLook::FILL * 0.5f;
    const Case cases[] = {
        {"on", 200, PRIMARY, {1, 1, 1, 1}, RED},
        {"off", 500, DisabledLook::FILL, DisabledLook::TEXT, halfMark},
        {"held by its group", 800, PRIMARY, {1, 1, 1, 1}, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At x 200 the probe is on the bare fill, left of the label's rectangle that begins at
        // 300.
        EXPECT_TRUE(Near(Pixel(200, c.top + 60), c.fill));
        EXPECT_TRUE(IsSky(102, c.top + 2)) << "still a pill";
        // The scan runs from x 300 to 780 and so ends before the mark at 800. The wider tolerance
        // allows for glyph strokes that do not reach the full ink colour.
        EXPECT_TRUE(Near(FarthestFrom(c.fill, 300, c.top, 480, 120), c.label, 0.05f));
        EXPECT_TRUE(Near(Pixel(820, c.top + 60), c.mark));
    }

    // A dim that does not dismiss is a button without a label: it stays a dim.
    Image& dim = Box(canvasObject, "Dim", 100, 1100, 880, 200, {0, 0, 0, 0.6f});
    dim.GetSceneObject().AddComponent<Button>().SetInteractable(false);
    Drawn();
    render::Color dimmed = Pixel(500, 1200);
    // Black at 0.6 leaves about 0.4 of the light sky, so the three channels add up to roughly 1.2.
    // The limit of 1.5 leaves some room above that.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 1.5f);

    // The look follows the flag.
    off.button.SetInteractable(true);
    Drawn();
    EXPECT_TRUE(Near(Pixel(200, 560), PRIMARY));
    EXPECT_TRUE(Near(FarthestFrom(PRIMARY, 300, 500, 480, 120), {1, 1, 1, 1}, 0.05f));
}

TEST_F(SceneRendererTest, TextsMoveTheirCharacters) {
    Text& letters = Label(canvasObject, "Letters", 100, 100, 600, 100, "กขค");
    letters.SetFontSize(72);
    Drawn();
    EXPECT_EQ(InkedPixels(100, 300, 600, 200), 0);
    ASSERT_EQ(letters.CharacterCount(), 3);
    // Character indices start at 0, so this moves the second letter and the next line shrinks the
    // third to nothing. Only the first letter stays in its place.
    letters.SetCharacterOffset(1, {0, -250}); // y up: down the screen
    letters.SetCharacterScale(2, 0);
    Drawn();
    EXPECT_GT(InkedPixels(100, 300, 600, 200), 100) << "the moved character";
    // One letter is left in each area, so their ink should be similar. Had the moved or the
    // shrunken letter still been drawn at its old place, the first area would hold clearly more.
    EXPECT_LT(InkedPixels(100, 100, 600, 100), InkedPixels(100, 300, 600, 200) + 10) << "one left, one gone";
}

TEST_F(SceneRendererTest, InputFieldsShowTypedTextLiterallyThePlaceholderAndACaretWhenFocused) {
    SceneObject& fieldObject = Box(canvasObject, "Field", 100, 800, 800, 120, {1, 1, 1, 1}).GetSceneObject();
    auto& field = fieldObject.AddComponent<InputField>();
    Text& shown = Label(fieldObject, "Text", 120, 800, 760, 120, "");
    // Rich text is switched on deliberately: the field has to show typed tags literally even when
    // its text component would interpret them.
    shown.SetRichText(true);
    shown.SetVerticalAlignment(TextVerticalAlignment::Middle);
    Text& hint = Label(fieldObject, "Placeholder", 120, 800, 760, 120, "ชื่อเล่น");
    hint.SetVerticalAlignment(TextVerticalAlignment::Middle);
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&hint);
    // Draws a fresh frame on each call, so callers need only change the field first. The red
    // channel separates dark glyphs and the caret from the white box, and the scanned area is
    // exactly the field's rectangle.
    auto inkInField = [&] {
        Drawn();
        int inked = 0;
        for (int y = 800; y < 920; ++y) {
            for (int x = 100; x < 900; ++x) inked += Pixel(x, y).r < 0.8f ? 1 : 0;
        }
        return inked;
    };
    EXPECT_GT(inkInField(), 100) << "the placeholder";

    field.SetText("x");
    int plain = inkInField();
    EXPECT_GT(plain, 20);
    field.SetText("<b>x</b>");
    // Shown literally, the string has eight characters against the single x measured before. A
    // bold x alone would not reach three times the ink.
    EXPECT_GT(inkInField(), plain * 3) << "markup typed by a person is shown as typed";

    field.SetText("ab");
    // The text is the same before and after focusing, so the difference in ink comes from the
    // caret. The upper limit of 400 pixels rules out something larger, such as a filled selection.
    int unfocused = inkInField();
    field.ActivateInputField();
    ASSERT_TRUE(field.IsFocused());
    int focused = inkInField();
    EXPECT_GT(focused, unfocused + 40) << "a caret";
    EXPECT_LT(focused, unfocused + 400);
}

TEST_F(SceneRendererTest, CullsWhatLiesOutsideTheCanvasOrItsMask) {
    Box(canvasObject, "Off", 2000, 100, 100, 100, RED);
    Label(canvasObject, "OffText", 100, 3000, 300, 100, "ไม่เห็น");
    SceneObject& viewport = Place(canvasObject, "Viewport", 100, 100, 400, 200);
    viewport.AddComponent<RectMask>();
    Box(viewport, "Below", 100, 600, 100, 100, RED);
    Box(viewport, "Inside", 100, 100, 100, 100, RED);
    Drawn();
    EXPECT_EQ(renderer.LastStats().images, 1);
    EXPECT_EQ(renderer.LastStats().texts, 0);
    // The three are Off, right of the 1080 wide canvas, OffText, below its 1920 rows, and Below,
    // which starts at y 600 while its mask ends at 300. The viewport itself has no image and adds
    // to neither count.
    EXPECT_EQ(renderer.LastStats().culled, 3);
}

TEST_F(SceneRendererTest, ShowsProgressAndToggleState) {
    SceneObject& bar = Box(canvasObject, "Bar", 100, 100, 800, 40, {1, 1, 1, 1}).GetSceneObject();
    SceneObject& fill = Box(bar, "Fill", 100, 100, 800, 40, BLUE).GetSceneObject();
    auto& progress = bar.AddComponent<ProgressBar>();
    progress.SetFillRect(&RectTransform::Of(fill));
    // A quarter of the 800 wide bar is 200, so the fill ends at x 300. The probes at 250 and 350
    // lie on either side of that edge.
    progress.SetValue(0.25f);

    SceneObject& toggleObject = Box(canvasObject, "Toggle", 100, 300, 100, 100, {1, 1, 1, 1}).GetSceneObject();
    auto& toggle = toggleObject.AddComponent<Toggle>();
    SceneObject& check = Box(toggleObject, "Check", 120, 320, 60, 60, RED).GetSceneObject();
    toggle.SetCheckmark(&check);

    Drawn();
    EXPECT_TRUE(Near(Pixel(250, 120), BLUE));
    EXPECT_TRUE(Near(Pixel(350, 120), {1, 1, 1, 1}));
    // This point is inside the checkmark's square, 120 to 180 by 320 to 380, so it shows the white
    // box while the toggle is off and red once it is on.
    EXPECT_TRUE(Near(Pixel(150, 350), {1, 1, 1, 1})) << "off: no checkmark";

    progress.SetValue(1);
    toggle.SetIsOn(true);
    Drawn();
    EXPECT_TRUE(Near(Pixel(850, 120), BLUE));
    EXPECT_TRUE(Near(Pixel(150, 350), RED));
}
