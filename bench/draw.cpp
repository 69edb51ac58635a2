// A full 1080 x 1920 frame: sky background, 200 cards (shadow + rounded rect), 200 images and
// 200 Thai texts, drawn at full size and at the default window size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/ImageCache.h"
#include "platform/render/Painter.h"
#include "platform/render/ShadowCache.h"
#include "platform/render/Surface.h"
#include "platform/render/TextLayoutCache.h"

using namespace platform::render;

namespace {

// Four columns make this 50 rows in DrawFrame and BM_Part.
constexpr int ITEMS = 200;

// Item i takes text i % 6. The fourth text carries markup, which needs the richText flag StyleFor
// sets.
const char* const TEXTS[] = {
    "สวัสดีครับ น้องๆ", "ที่นี่ กี่ปี ผู้ใหญ่", "วันนี้รู้สึกอย่างไรบ้าง", "<b>ได้รับ</b> <color=#FFB86B>50</color> แต้ม",
    "เล่าให้ฟังได้นะ ไม่ต้องรีบ ค่อยๆ คิด", "Mood diary 2024",
};

// The first call draws the icon and saves it as a PNG; later calls only return the path, because
// the lambda initialises a static. The first call is therefore far more expensive than the others.
std::string ImagePath() {
    static std::string path = [] {
        Surface icon(96, 96, 96, 96);
        {
            // The inner block destroys the painter before the surface is saved.
            Painter p(icon);
            p.FillCircle({48, 48}, 44, Color::FromHex("#FFC83D"));
            p.FillCircle({34, 40}, 6, Color::FromHex("#23264A"));
            p.FillCircle({62, 40}, 6, Color::FromHex("#23264A"));
        }
        auto file = std::filesystem::temp_directory_path() / "bench-draw-icon.png";
        (void)icon.SavePng(file.string());
        return file.string();
    }();
    return path;
}

// The style repeats every 6 items, in step with the six texts, so a text keeps one style: items 3
// and 9 both show the fourth text in Loma at 38 px. A frame thus needs six different layouts for
// its 200 labels. With five texts the pairs would repeat only every 30 items, and the cached
// benchmark would hold 30 layouts.
TextStyle StyleFor(int i) {
    TextStyle style;
    style.family = i % 2 ? "Loma" : "Sawasdee";
    style.sizePx = i % 3 ? 30.0f : 38.0f;
    style.richText = true;
    style.verticalAlign = TextVerticalAlign::Middle;
    return style;
}

// A null layouts pointer selects the path that builds a new layout for every label; frame matters
// only on that path, where it is appended to the text.
void DrawFrame(Surface& surface, ImageCache& images, ShadowCache& shadows, TextLayoutCache* layouts, int frame) {
    Painter p(surface, &shadows);
    p.FillRect({0, 0, 1080, 1920}, LinearGradient::Vertical(0, 1920, Color::FromHex("#EAF4FF"), Color::FromHex("#FDF7FF")));
    std::shared_ptr<const Image> icon = images.Get(ImagePath());
    for (int i = 0; i < ITEMS; ++i) {
        float x = 24.0f + static_cast<float>(i % 4) * 258.0f;
        // The integer division comes before the cast, so four neighbours share a row. Rows are 37
        // apart but cards are 96 high, so each row covers much of the one above and many pixels
        // are painted several times. Item 199 lands at x 798, y 1837.
        float y = 24.0f + static_cast<float>(i / 4) * 37.0f;
        Rect card{x, y, 240, 96};
        p.Save();
        // Applies to items 0, 10, 20 and so on, 20 cards in all. Save and Restore around each card
        // keep the reduced alpha from carrying over and multiplying into later cards.
        if (i % 10 == 0) p.MultiplyAlpha(0.8f);
        p.DrawShadow(card, 32, {});
        p.FillRoundedRect(card, 32, Color::White());
        p.DrawImage(*icon, {x + 8, y + 8, 80, 80}, {1.0f, ImageFit::Contain, CornerRadii(16)});
        Rect textBox{x + 96, y, 140, 96};
        std::string text = TEXTS[i % std::size(TEXTS)];
        if (layouts) {
            p.DrawText(*layouts->Get(text, StyleFor(i), textBox.width, textBox.height), {textBox.x, textBox.y},
                       Color::FromHex("#23264A"));
        } else {
            // Changing text every frame: nothing can be reused.
            TextLayout layout(text + std::to_string(frame), StyleFor(i), textBox.width, textBox.height);
            p.DrawText(layout, {textBox.x, textBox.y}, Color::FromHex("#23264A"));
        }
        p.Restore();
    }
}

// The caches live outside the loop, so the first iteration fills them and the rest reuse their
// contents.
void BM_FrameCachedLayouts(benchmark::State& state) {
    Surface surface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ImageCache images;
    ShadowCache shadows;
    TextLayoutCache layouts;
    int frame = 0;
    for (auto _ : state) DrawFrame(surface, images, shadows, &layouts, frame++);
}
BENCHMARK(BM_FrameCachedLayouts)->Args({1080, 1920})->Args({450, 800})->Unit(benchmark::kMillisecond);

// Images and shadows stay cached here as well, so the gap to BM_FrameCachedLayouts comes from
// building 200 layouts per frame.
void BM_FrameFreshLayouts(benchmark::State& state) {
    Surface surface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ImageCache images;
    ShadowCache shadows;
    int frame = 0;
    for (auto _ : state) DrawFrame(surface, images, shadows, nullptr, frame++);
}
BENCHMARK(BM_FrameFreshLayouts)->Args({1080, 1920})->Args({450, 800})->Unit(benchmark::kMillisecond);

// One kind of primitive at a time, 200 of them on a 450 x 800 surface, to see where a frame goes.
enum Part { SHADOWS, LAYERED_SHADOWS, CARDS, IMAGES, LABELS };
// The argument is compared with the Part values, and no background is filled, so the time belongs
// to the chosen primitive and the painter's own setup.
void BM_Part(benchmark::State& state) {
    Surface surface(450, 800);
    ImageCache images;
    ShadowCache shadows;
    TextLayoutCache layouts;
    std::shared_ptr<const Image> icon = images.Get(ImagePath());
    for (auto _ : state) {
        // Both shadow cases make the same DrawShadow call; only the missing cache sets the layered
        // one apart.
        Painter p(surface, state.range(0) == LAYERED_SHADOWS ? nullptr : &shadows);
        for (int i = 0; i < ITEMS; ++i) {
            float x = 24.0f + static_cast<float>(i % 4) * 258.0f;
            float y = 24.0f + static_cast<float>(i / 4) * 37.0f;
            switch (state.range(0)) {
            case SHADOWS:
            case LAYERED_SHADOWS: p.DrawShadow({x, y, 240, 96}, 32, {}); break;
            case CARDS: p.FillRoundedRect({x, y, 240, 96}, 32, Color::White()); break;
            case IMAGES: p.DrawImage(*icon, {x + 8, y + 8, 80, 80}, {1.0f, ImageFit::Contain, CornerRadii(16)}); break;
            case LABELS:
                p.DrawText(*layouts.Get(TEXTS[i % std::size(TEXTS)], StyleFor(i), 140, 96), {x + 96, y},
                           Color::FromHex("#23264A"));
                break;
            }
        }
    }
}
// The range and the argument name spell out the order of Part by hand; a new or moved enumerator
// has to be changed here too.
BENCHMARK(BM_Part)->ArgName("shadows0_layered1_cards2_images3_labels4")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The layout is built once before the loop, so the time covers filling the transforms and drawing
// with them, not shaping.
void BM_LetterAnimationText(benchmark::State& state) {
    Surface surface(1080, 1920);
    TextStyle style;
    style.family = "Sawasdee";
    style.sizePx = 56;
    TextLayout layout("กำลังโหลด... ผู้ใหญ่ที่นี่", style, 984, 0);
    // One transform per character as the layout counts them, which need not match the bytes of the
    // Thai string.
    std::vector<CharacterTransform> t(static_cast<size_t>(layout.CharacterCount()));
    int frame = 0;
    for (auto _ : state) {
        // The second value runs from 0 to 19 and shifts with the frame, while the third depends
        // only on the character. At frame 5, character 17 gets 22 % 20 = 2 and 0.5 + 0.05 * 7 =
        // 0.85.
        for (size_t i = 0; i < t.size(); ++i) t[i] = {0, static_cast<float>((frame + i) % 20), 0.5f + 0.05f * (i % 10)};
        Painter p(surface);
        p.DrawText(layout, {48, 900}, Color::FromHex("#5B7CFA"), t);
        ++frame;
    }
}
BENCHMARK(BM_LetterAnimationText)->Unit(benchmark::kMicrosecond);

} // namespace
