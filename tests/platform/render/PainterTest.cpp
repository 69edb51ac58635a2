/*
 * Draws shapes, shadows, text and pictures into in-memory surfaces and reads pixels back to check
 * them. Most tests follow one path: make a Surface, draw through a Painter in an inner block, and
 * read once the block has ended the painter; where the painter is still alive, some call Flush
 * first. The snapshot tests also save PNG files. Others check what is kept between drawings:
 * loaded pictures, shadow masks and finished copies must save work without changing the result.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/ImageCache.h"
#include "platform/render/KeptCopies.h"
#include "platform/render/Painter.h"
#include "platform/render/ShadowCache.h"
#include "platform/render/Surface.h"
#include "platform/render/TextLayout.h"

using namespace platform::render;

namespace {

// Snapshots stay in the test's working folder so a person can look at them.
std::string SnapshotPath(const std::string& name) {
    std::filesystem::create_directories("snapshots");
    return "snapshots/" + name + ".png";
}

std::string TempPath(const std::string& name) {
    // One folder a process: ctest runs these tests side by side, each writing the same names.
    auto dir = std::filesystem::temp_directory_path() / ("render-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A tolerance of 0.02 is about 5 of 255 levels, so rounding in the stored pixels does not count as
// ink.
bool IsBackground(Color c, Color background) {
    auto near = [](float a, float b) { return std::abs(a - b) < 0.02f; };
    return near(c.r, background.r) && near(c.g, background.g) && near(c.b, background.b) && near(c.a, background.a);
}

// Pixels of the surface that differ from the background, split by whether they lie inside area
// (pixel coordinates).
void CountInk(const Surface& surface, Color background, const Rect& area, int& inside, int& outside) {
    inside = outside = 0;
    for (int y = 0; y < surface.PixelHeight(); ++y)
        for (int x = 0; x < surface.PixelWidth(); ++x) {
            // The remaining pixels are tested by their centre, hence the added 0.5, and go into
            // exactly one of the two counts.
            if (IsBackground(surface.PixelAt(x, y), background)) continue;
            (area.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
        }
}

// Maps two opposite corners and takes the size from their difference, so the letterbox offset
// enters the position but cancels out of width and height.
Rect ToPixels(const Surface& s, const Rect& logical) {
    Point a = s.Fit().ToTarget({logical.x, logical.y});
    Point b = s.Fit().ToTarget({logical.Right(), logical.Bottom()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// A 200 x 100 PNG: left half red, right half blue.
std::string WriteTwoColourPng() {
    Surface picture(200, 100, 200, 100);
    {
        Painter p(picture);
        p.FillRect({0, 0, 100, 100}, Color::FromHex("#FF0000"));
        p.FillRect({100, 0, 100, 100}, Color::FromHex("#0000FF"));
    }
    std::string path = TempPath("two-colour.png");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(picture.SavePng(path));
    return path;
}

} // namespace

TEST(SnapshotTest, ThaiTextInkStaysInsideItsRect) {
    const Color background = Color::White();
    Surface surface(450, 800);
    surface.Clear(background);
    TextStyle style;
    style.family = "Sawasdee";
    style.sizePx = 56;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    // The rect and the text size are in canvas units; on this surface of 450 x 800 they are scaled
    // by 450 / 1080.
    const Rect box{48, 600, 984, 500};
    TextLayout layout("สวัสดีครับ น้องๆ\nที่นี่ กี่ปี ผู้ใหญ่ น้ำ", style, box.width, box.height);
    {
        Painter painter(surface);
        painter.DrawText(layout, {box.x, box.y}, Color::FromHex("#23264A"));
        EXPECT_EQ(painter.Error(), "");
    }
    std::string path = SnapshotPath("thai-text");
    std::string error;
    ASSERT_TRUE(surface.SavePng(path, &error)) << error;

    // Loading the file again shows that it is a readable picture of 450 x 800 device pixels, not
    // of canvas size.
    std::unique_ptr<Image> saved = Image::LoadFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 450);
    EXPECT_EQ(saved->Height(), 800);

    // Stacked marks reach above and below the line box, but not far.
    Rect text = layout.Bounds();
    // Bounds are relative to the point where the layout is drawn, so the box origin is added. The
    // margin of 20 canvas units comes to about 8 pixels.
    Rect near = ToPixels(surface, {box.x + text.x - 20, box.y + text.y - 20, text.width + 40, text.height + 40});
    int inside = 0, outside = 0;
    CountInk(surface, background, near, inside, outside);
    // Without this lower limit an empty picture would pass, as it has no ink outside either.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
}

// Puts a whole screen together for a person to judge from the saved picture. The assertions cover
// only the painter's error text, the saving and one pixel of the button.
TEST(SnapshotTest, CardScreenForTheEye) {
    Surface surface(450, 800);
    surface.Clear(Color::Black());
    ShadowCache shadows;
    Painter p(surface, &shadows);
    p.FillRect({0, 0, 1080, 1920},
               LinearGradient::Vertical(0, 1920, Color::FromHex("#EAF4FF"), Color::FromHex("#FDF7FF")));
    Rect card{48, 400, 984, 700};
    p.DrawShadow(card, 32, {});
    p.FillRoundedRect(card, 32, Color::White());
    TextStyle title;
    title.family = "Sawasdee";
    title.sizePx = 56;
    title.bold = true;
    // The text width of 888 is the card's 984 less 48 on either side, which is also why the text
    // starts at 96.
    TextLayout heading("วันนี้รู้สึกอย่างไรบ้าง", title, 888, 0);
    p.DrawText(heading, {96, 448}, Color::FromHex("#23264A"));
    TextStyle body;
    body.richText = true;
    TextLayout text("เล่าให้ฟังได้นะ <b>ไม่ต้องรีบ</b> ค่อยๆ คิด <color=#F0506E>ที่นี่ปลอดภัย</color> "
                    "<span size='99999'>literal</span>",
                    body, 888, 0);
    p.DrawText(text, {96, 560}, Color::FromHex("#6B6F92"));
    p.FillRoundedRect({96, 940, 888, 120}, 60, Color::FromHex("#5B7CFA"));
    TextStyle button;
    button.family = "Sawasdee";
    button.sizePx = 44;
    button.align = TextAlign::Center;
    button.verticalAlign = TextVerticalAlign::Middle;
    TextLayout label("ตกลง", button, 888, 120);
    p.DrawText(label, {96, 940}, Color::White());
    std::vector<CharacterTransform> wave;
    TextLayout loading("กำลังโหลด...", button, 984, 120);
    // The offsets and sizes repeat after three characters: 0, -12 and -24 units with scales 0.8,
    // 0.9 and 1.0. Negative y is upwards.
    for (int i = 0; i < loading.CharacterCount(); ++i) wave.push_back({0, -12.0f * (i % 3), 0.8f + 0.1f * (i % 3)});
    p.DrawText(loading, {48, 1300}, Color::FromHex("#5B7CFA"), wave);
    EXPECT_EQ(p.Error(), "");
    EXPECT_TRUE(surface.SavePng(SnapshotPath("card")));
    // The pill's centre is primary blue.
    Color pill = surface.PixelAt(static_cast<int>(surface.Fit().ToTarget({200, 1000}).x),
                                 static_cast<int>(surface.Fit().ToTarget({200, 1000}).y));
    // Canvas point (200, 1000) is halfway down the pill, which runs from 940 to 1060, and left of
    // the centred label, so no white letter disturbs the reading.
    EXPECT_NEAR(pill.b, 0xFA / 255.0f, 0.02f);
}

TEST(PainterTest, LetterboxKeepsDrawingOffTheBars) {
    Surface surface(450, 900);  // taller than 9:16: bars of 50 px above and below the canvas
    surface.Clear(Color::Black());
    {
        Painter p(surface);
        // The rect reaches far beyond the canvas on every side, so it would cover the bars too if
        // the painter did not clip to the canvas.
        p.FillRect({-500, -500, 3000, 3000}, Color::White());
    }
    Rect content = surface.Fit().ContentRect(1080, 1920);
    EXPECT_NEAR(content.y, 50, 1e-3);
    // Rows 49 and 50, and 849 and 850, are the neighbours on either side of the two canvas edges,
    // so a shift by a single pixel fails.
    EXPECT_EQ(surface.PixelAt(200, 49), Color::Black());
    EXPECT_EQ(surface.PixelAt(200, 850), Color::Black());
    EXPECT_EQ(surface.PixelAt(200, 50), Color::White());
    EXPECT_EQ(surface.PixelAt(200, 849), Color::White());
}

TEST(PainterTest, RoundedRectCorners) {
    struct Case {
        CornerRadii radii;
        bool topLeftFilled, topRightFilled, bottomRightFilled;
    };
    // The four radii start at the top left, so the third case rounds that corner alone. A radius
    // of 1000 in a rect 40 high is cut down to 20.
    const Case cases[] = {
        {CornerRadii(0), true, true, true},
        {CornerRadii(20), false, false, false},
        {CornerRadii(20, 0, 0, 0), false, true, true},
        {CornerRadii(1000), false, false, false},  // clamped: a pill
    };
    for (const Case& c : cases) {
        Surface s(100, 40, 100, 40);
        {
            Painter p(s);
            p.FillRoundedRect({0, 0, 100, 40}, c.radii, Color::White());
        }
        // The centre of pixel (1, 1) is about 26 from the corner circle's centre at (20, 20),
        // beyond the radius of 20 and so left empty. With a square corner the same pixel is
        // filled.
        EXPECT_EQ(s.PixelAt(1, 1).a > 0.5f, c.topLeftFilled);
        EXPECT_EQ(s.PixelAt(98, 1).a > 0.5f, c.topRightFilled);
        EXPECT_EQ(s.PixelAt(98, 38).a > 0.5f, c.bottomRightFilled);
        EXPECT_GT(s.PixelAt(50, 20).a, 0.99f);
    }
    Surface pill(100, 40, 100, 40);
    {
        Painter p(pill);
        p.FillRoundedRect({0, 0, 100, 40}, 20, Color::White());
    }
    // Pixel (1, 20) is about 18.5 from the circle's centre and lies inside; (3, 3) is about 23
    // away and lies outside.
    EXPECT_GT(pill.PixelAt(1, 20).a, 0.5f);  // half-height radius: the ends are half circles
    EXPECT_LT(pill.PixelAt(3, 3).a, 0.5f);
}

TEST(PainterTest, SaveRestoreScopesTransformClipAndAlpha) {
    Surface s(100, 100, 100, 100);
    Painter p(s);
    p.Save();
    p.Translate(50, 0);
    p.MultiplyAlpha(0.5f);
    p.Save();
    p.MultiplyAlpha(0.5f);
    // The clip is taken in the translated coordinates, so on the surface it covers x from 50 to 60
    // and y from 0 to 10.
    p.ClipRect({0, 0, 10, 10});
    p.FillRect({0, 0, 50, 50}, Color::White());
    // Alpha multiplies through the nested levels: 0.5 times 0.5 is 0.25, and the first Restore
    // brings back 0.5.
    EXPECT_FLOAT_EQ(p.Alpha(), 0.25f);
    p.Restore();
    EXPECT_FLOAT_EQ(p.Alpha(), 0.5f);
    EXPECT_EQ(p.Matrix(), Affine::Translation(50, 0));
    p.Restore();
    p.Restore();  // unmatched: reported and ignored
    EXPECT_EQ(p.Depth(), 0);
    // Drawn after the unmatched Restore: this spot is filled at full alpha only if translation,
    // clip and both alpha factors are gone.
    p.FillRect({0, 90, 10, 10}, Color::White());
    EXPECT_EQ(p.Error(), "");
    // The painter is still alive here, so its drawing is flushed to the surface before pixels are
    // read.
    s.Flush();
    EXPECT_NEAR(s.PixelAt(55, 5).a, 0.25f, 0.01f);
    // This pixel is inside the filled rect, which reaches down to 50, so only the clip can have
    // kept it empty.
    EXPECT_EQ(s.PixelAt(55, 20).a, 0.0f);  // outside the clip
    EXPECT_EQ(s.PixelAt(5, 5).a, 0.0f);    // the translation held
    EXPECT_EQ(s.PixelAt(5, 95).a, 1.0f);   // all restored
}

TEST(PainterTest, ZeroScaleHidesDrawingUntilRestoreWithoutBreakingTheContext) {
    Surface s(100, 100, 100, 100);
    Painter p(s);
    p.Save();
    // A scale of 0 gives a matrix that cannot be inverted. It must hide what is drawn and must not
    // leave the painter in a failed state.
    p.Scale(0, 0);
    p.FillRect({0, 0, 100, 100}, Color::White());
    p.Restore();
    p.Save();
    // The same with only one axis flattened, and through SetMatrix instead of Scale.
    p.SetMatrix(Affine::Scaling(1, 0));
    p.FillRect({0, 0, 100, 100}, Color::White());
    p.Restore();
    // Shows that drawing works again after both restores; the empty pixel at (50, 50) shows that
    // neither flattened rect left a mark.
    p.FillRect({0, 0, 10, 10}, Color::White());
    EXPECT_EQ(p.Error(), "");
    s.Flush();
    EXPECT_EQ(s.PixelAt(50, 50).a, 0.0f);
    EXPECT_EQ(s.PixelAt(5, 5).a, 1.0f);
}

TEST(PainterTest, GradientRunsFromStartToEnd) {
    Surface s(10, 100, 10, 100);
    {
        Painter p(s);
        p.FillRect({0, 0, 10, 100}, LinearGradient::Vertical(0, 100, Color::FromHex("#000000"), Color::FromHex("#FFFFFF")));
    }
    // Pixels are sampled at their centres, so row 1 is 1.5 percent along the gradient, row 50
    // about half and row 98 is 98.5 percent.
    EXPECT_LT(s.PixelAt(5, 1).r, 0.05f);
    EXPECT_NEAR(s.PixelAt(5, 50).r, 0.5f, 0.03f);
    EXPECT_GT(s.PixelAt(5, 98).r, 0.95f);
}

TEST(PainterTest, ShadowDarkensAroundTheCardAndFadesOut) {
    ShadowCache cache;
    // The same checks run once without a cache and once with it, so both ways of drawing a shadow
    // have to meet them.
    for (ShadowCache* shadows : {static_cast<ShadowCache*>(nullptr), &cache}) {
        Surface s(200, 200, 200, 200);
        s.Clear(Color::White());
        {
            Painter p(s, shadows);
            p.DrawShadow({50, 50, 100, 100}, 16, {0, 8, 24, Color::FromHex("#000000", 0.4f)});
            p.Save();
            // Moved down by 200, this card lies below the surface, so it exercises the cache
            // without touching the pixels checked later.
            p.Translate(0, 200);  // a second, identical card shares the cached mask
            p.DrawShadow({50, 50, 100, 100}, 16, {0, 8, 24, Color::FromHex("#000000", 0.4f)});
            p.Restore();
        }
        const char* kind = shadows ? "cached" : "layered";
        EXPECT_LT(s.PixelAt(100, 100).r, 0.7f) << kind;                    // under the card
        EXPECT_LT(s.PixelAt(100, 155).r, 0.95f) << kind;                   // just below it
        EXPECT_LT(s.PixelAt(100, 155).r, s.PixelAt(100, 168).r) << kind;  // softer further out
        // The shadow's lower edge is the card's 150 plus the offset of 8, and the blur of 24 ends
        // it at 182, short of row 190. Upwards it ends at 50 + 8 - 24 = 34, so row 30 stays white
        // as well.
        EXPECT_EQ(s.PixelAt(100, 190), Color::White()) << kind;           // and gone beyond the blur
        EXPECT_EQ(s.PixelAt(100, 30), Color::White()) << kind;
    }
    // Position is not part of what tells masks apart: two cards of the same size, radius and
    // shadow share one entry.
    EXPECT_EQ(cache.Size(), 1u);
}

TEST(PainterTest, TextPerCharacterTransformsMoveAndHideCharacters) {
    TextStyle style;
    style.sizePx = 40;
    TextLayout layout("ที่นี่", style, 0, 0);
    // The string holds six code points but two characters: the vowel and tone marks count with
    // their consonant, so a transform carries them along.
    ASSERT_EQ(layout.CharacterCount(), 2);
    // Counts the clearly visible pixels in rows y0 up to but not including y1. Faint edge pixels,
    // with alpha of 0.3 or less, are left out.
    auto inkIn = [](const Surface& s, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < s.PixelWidth(); ++x) n += s.PixelAt(x, y).a > 0.3f;
        return n;
    };
    Surface still(200, 300, 200, 300), moved(200, 300, 200, 300), hidden(200, 300, 200, 300);
    {
        Painter p(still);
        p.DrawText(layout, {0, 0}, Color::Black());
    }
    {
        Painter p(moved);
        // The list may be shorter than the text; characters without an entry are drawn unmoved. A
        // shift of 200 lands in rows that are empty in the still drawing.
        std::vector<CharacterTransform> t{{0, 200, 1}};  // only the first character moves
        p.DrawText(layout, {0, 0}, Color::Black(), t);
    }
    {
        Painter p(hidden);
        // A scale of 0 for a character hides it and must not raise an error in the painter.
        std::vector<CharacterTransform> t{{0, 0, 0}, {0, 0, 0}};
        p.DrawText(layout, {0, 0}, Color::Black(), t);
        EXPECT_EQ(p.Error(), "");
    }
    int stillTop = inkIn(still, 0, 100);
    EXPECT_GT(stillTop, 100);
    EXPECT_EQ(inkIn(still, 200, 300), 0);
    EXPECT_GT(inkIn(moved, 200, 300), 50);            // the first character with all its marks
    // The two limits belong together: the upper rows must lose the first character's ink and still
    // hold that of the second.
    EXPECT_LT(inkIn(moved, 0, 100), stillTop * 0.8);  // the rest stayed
    EXPECT_GT(inkIn(moved, 0, 100), 30);
    EXPECT_EQ(inkIn(hidden, 0, 300), 0);
}

TEST(PainterTest, RichColourOverridesTheBaseColourAndKeepsItsAlpha) {
    TextStyle style;
    style.sizePx = 40;
    style.richText = true;
    TextLayout layout("<color=#FF0000>กก</color>", style, 0, 0);
    Surface s(120, 80, 120, 80);
    {
        Painter p(s);
        // The painter's alpha has to apply to a colour set by a tag just as it does to the base
        // colour.
        p.MultiplyAlpha(0.5f);
        p.DrawText(layout, {0, 0}, Color::FromHex("#0000FF"));
    }
    float maxRed = 0, maxBlue = 0, maxAlpha = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            Color c = s.PixelAt(x, y);
            // Thinly covered edge pixels are passed over, so that the maxima come from the body of
            // the letters.
            if (c.a < 0.2f) continue;
            maxRed = std::max(maxRed, c.r);
            maxBlue = std::max(maxBlue, c.b);
            maxAlpha = std::max(maxAlpha, c.a);
        }
    // Red above 0.9 at an alpha near 0.5 also shows that PixelAt returns colours not multiplied by
    // alpha.
    EXPECT_GT(maxRed, 0.9f);
    EXPECT_LT(maxBlue, 0.1f);
    EXPECT_NEAR(maxAlpha, 0.5f, 0.03f);
}

TEST(PainterTest, ImageFitAlphaAndCorners) {
    std::string path = WriteTwoColourPng();
    ImageCache cache;
    std::shared_ptr<const Image> image = cache.Get(path);
    ASSERT_TRUE(image);
    struct Case {
        ImageOptions options;
        Point probe;
        float alpha;   // expected alpha at probe
        float red;     // expected red at probe (when visible)
    };
    // The picture is 200 x 100 and the target 100 x 100. Contain halves it to 100 x 50, in rows 25
    // to 75, so row 10 is empty. Cover keeps it at full size and cuts 50 from either side, so the
    // colours still meet at x 50 and the probe at 60 is blue.
    const Case cases[] = {
        {{1.0f, ImageFit::Stretch, {}}, {5, 5}, 1.0f, 1.0f},
        {{1.0f, ImageFit::Stretch, {}}, {95, 95}, 1.0f, 0.0f},
        {{1.0f, ImageFit::Contain, {}}, {50, 10}, 0.0f, 0.0f},   // 2:1 picture in a square: empty band on top
        {{1.0f, ImageFit::Contain, {}}, {10, 50}, 1.0f, 1.0f},
        {{1.0f, ImageFit::Cover, {}}, {5, 5}, 1.0f, 1.0f},       // fills, cropped at the sides
        {{1.0f, ImageFit::Cover, {}}, {60, 50}, 1.0f, 0.0f},
        {{0.5f, ImageFit::Stretch, {}}, {5, 50}, 0.5f, 1.0f},
        {{1.0f, ImageFit::Stretch, CornerRadii(30)}, {2, 2}, 0.0f, 0.0f},
        {{1.0f, ImageFit::Stretch, CornerRadii(30)}, {50, 50}, 1.0f, 0.0f},
    };
    // Far smaller than the picture: drawn from a halved copy, colours still in place.
    Surface small(100, 100, 100, 100);
    {
        Painter p(small);
        p.DrawImage(*image, {0, 0, 20, 10});
    }
    // Shrunk to 20 wide, the colours meet at x 10, so 4 and 15 lie on either side; 25 is beyond
    // the picture and stays empty.
    EXPECT_NEAR(small.PixelAt(4, 5).r, 1.0f, 0.03f);
    EXPECT_NEAR(small.PixelAt(15, 5).b, 1.0f, 0.03f);
    EXPECT_EQ(small.PixelAt(25, 5).a, 0.0f);
    for (const Case& c : cases) {
        Surface s(100, 100, 100, 100);
        {
            Painter p(s);
            p.DrawImage(*image, {0, 0, 100, 100}, c.options);
        }
        Color pixel = s.PixelAt(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
        EXPECT_NEAR(pixel.a, c.alpha, 0.03f) << "fit " << static_cast<int>(c.options.fit) << " at " << c.probe.x << "," << c.probe.y;
        if (c.alpha > 0) {
            EXPECT_NEAR(pixel.r, c.red, 0.03f) << "fit " << static_cast<int>(c.options.fit);
        }
    }
}

TEST(ImageCacheTest, CachesByPathAndReportsFailuresOnce) {
    std::string path = WriteTwoColourPng();
    // Only the path is made; no file is written there, so loading it fails.
    std::string jpeg = TempPath("photo.jpg");
    std::vector<std::string> errors;
    ImageCache cache;
    cache.onError = [&](const std::string& message) { errors.push_back(message); };
    auto first = cache.Get(path);
    // The same pointer, not just an equal picture: the second call must not load again.
    EXPECT_EQ(cache.Get(path), first);
    EXPECT_EQ(cache.Get("/no/such/file.png"), nullptr);
    // A failure is remembered too. The repeated request gives null again but adds no message, so
    // three failed requests leave two errors.
    EXPECT_EQ(cache.Get("/no/such/file.png"), nullptr);
    EXPECT_EQ(cache.Get(jpeg), nullptr);
    // ASSERT stops the test here, as the lines below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("/no/such/file.png"), std::string::npos);
    EXPECT_NE(errors[1].find("photo.jpg"), std::string::npos); // JPEG files load now; this one is missing
    std::string notPng = TempPath("not-a.png");
    std::ofstream(notPng) << "hello";
    // This file exists but its content is no picture, which is reported like a missing one.
    EXPECT_EQ(cache.Get(notPng), nullptr);
    EXPECT_EQ(errors.size(), 3u);
    cache.Forget(path);
    // The old picture is still held by first, so its address cannot be used again and a different
    // pointer really means a new load.
    EXPECT_NE(cache.Get(path), first);
}

TEST(SurfaceTest, RejectsBadSizesAndReportsWriteFailures) {
    // A size of zero is refused by an exception in the constructor, while a failed write below
    // comes back as false with a message that names the path.
    EXPECT_THROW(Surface(0, 10), std::invalid_argument);
    Surface s(4, 4);
    std::string error;
    EXPECT_FALSE(s.SavePng("/no/such/dir/x.png", &error));
    EXPECT_NE(error.find("/no/such/dir/x.png"), std::string::npos);
}

TEST(SnapshotTest, PerCharacterDrawingMatchesWholeDrawingWhenUnmoved) {
    TextStyle style;
    style.family = "Sawasdee";
    style.sizePx = 80;
    style.richText = true;
    TextLayout layout("กำลังโหลด <color=#F0506E>ผู้ใหญ่</color> น้ำ...", style, 1000, 0);
    // Entries made by default have to mean unmoved and at full size. The count must be that of the
    // layout's characters, not of its bytes.
    std::vector<CharacterTransform> unmoved(static_cast<size_t>(layout.CharacterCount()));
    Surface whole(1080, 360, 1080, 360), pieces(1080, 360, 1080, 360);
    whole.Clear(Color::White());
    pieces.Clear(Color::White());
    {
        Painter a(whole), b(pieces);
        a.DrawText(layout, {40, 40}, Color::FromHex("#23264A"));
        // With a list the text is drawn character by character, and it must still match the text
        // drawn in one go, coloured part and stacked marks included.
        b.DrawText(layout, {40, 40}, Color::FromHex("#23264A"), unmoved);
        std::vector<CharacterTransform> wave;
        for (int i = 0; i < layout.CharacterCount(); ++i) wave.push_back({0, -16.0f * (i % 3), 0.7f + 0.15f * (i % 3)});
        a.DrawText(layout, {40, 200}, Color::FromHex("#5B7CFA"), wave);
        // Both surfaces get the same waving line, so a difference counted below points to the
        // upper line.
        b.DrawText(layout, {40, 200}, Color::FromHex("#5B7CFA"), wave);
    }
    int differing = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 1080; ++x) {
            Color p = whole.PixelAt(x, y), q = pieces.PixelAt(x, y);
            // Adds 1 where the three colour differences together exceed 0.02, about 5 of 255
            // levels.
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.02f;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(whole.SavePng(SnapshotPath("letters")));
}

// Pictures and rounded cards are drawn once into device pixels and then copied: moved by whole
// pixels or drawn again after another size, they show exactly what a fresh drawing shows, and a
// kept card exactly what a direct fill shows.
TEST(PainterTest, KeptCopiesDrawTheSameAsFreshDrawings) {
    // Runs one drawing on a new white surface and ends the painter before handing the surface
    // back, so the pixels can be compared at once.
    auto drawn = [](const auto& draw) {
        auto s = std::make_unique<Surface>(240, 160, 240, 160);
        s->Clear(Color::White());
        {
            Painter p(*s);
            draw(p);
        }
        return s;
    };
    // Compares pixel (x, y) of the first surface with (x + dx, y + dy) of the second, and stops
    // where the shifted position would leave it. The match is exact, with no tolerance for
    // rounding.
    auto differing = [](const std::unique_ptr<Surface>& a, const std::unique_ptr<Surface>& b, int dx, int dy) {
        int count = 0;
        for (int y = 0; y + dy < b->PixelHeight() && y < a->PixelHeight(); ++y) {
            for (int x = 0; x + dx < b->PixelWidth() && x < a->PixelWidth(); ++x) {
                Color p = a->PixelAt(x, y), q = b->PixelAt(x + dx, y + dy);
                if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++count;
            }
        }
        return count;
    };
    std::string path = WriteTwoColourPng();
    struct Case {
        const char* name;
        float alpha;
        float scale;
        float corners;
    } const cases[] = {{"scaled, partly transparent", 0.8f, 0.75f, 12}, {"scaled", 1, 0.75f, 12},
                       {"natural size", 1, 1, 12}, {"scaled, square corners", 1, 0.6f, 0}};
    for (const Case& c : cases) {
        auto at = [&](const Image& image, const Rect& dest) {
            return drawn([&](Painter& p) { p.DrawImage(image, dest, {c.alpha, ImageFit::Stretch, CornerRadii(c.corners)}); });
        };
        // This one image is used for several drawings, so what it keeps from the earlier ones
        // comes into play. The reference pictures are loaded anew and have nothing kept.
        std::unique_ptr<Image> kept = Image::LoadFile(path);
        ASSERT_TRUE(kept);
        const Rect first{10.25f, 7.5f, 200 * c.scale, 100 * c.scale};
        std::unique_ptr<Surface> fresh = at(*Image::LoadFile(path), first);
        EXPECT_EQ(differing(fresh, at(*kept, first), 0, 0), 0) << c.name;
        // Moving by 3 and 1 leaves the fractions .25 and .5 of the position as they were, so the
        // same pixels are expected, only shifted.
        EXPECT_EQ(differing(fresh, at(*kept, {first.x + 3, first.y + 1, first.width, first.height}), 3, 1), 0) << c.name;
        // Smaller by a fifth: a scaled picture of 150 x 75 becomes 120 x 60. A copy kept at the
        // first size must not be used for this one.
        const Rect other{first.x, first.y, first.width * 0.8f, first.height * 0.8f};
        EXPECT_EQ(differing(at(*Image::LoadFile(path), other), at(*kept, other), 0, 0), 0) << c.name << ", resized";
    }

    // One store serves both colours, so a copy kept for the opaque card must not be used for the
    // translucent one.
    KeptCopies cards(4);
    for (const Color& colour : {Color::FromHex("#3366CC"), Color::FromHex("#3366CC").WithAlpha(0.7f)}) {
        // The second card is the first moved by 3 and 2 whole pixels, and the third repeats the
        // first, so copies are wanted again both shifted and in place.
        for (const Rect& card : {Rect{20.5f, 10.25f, 150, 80}, Rect{23.5f, 12.25f, 150, 80}, Rect{20.5f, 10.25f, 150, 80}}) {
            // The overload without a store fills the shape directly and is the reference for the
            // one that takes cards.
            auto direct = drawn([&](Painter& p) { p.FillRoundedRect(card, CornerRadii(16), Paint(colour)); });
            auto copied = drawn([&](Painter& p) { p.FillRoundedRect(card, CornerRadii(16), colour, cards); });
            EXPECT_EQ(differing(direct, copied, 0, 0), 0) << colour.a << " at " << card.x << ", " << card.y;
        }
    }
}
