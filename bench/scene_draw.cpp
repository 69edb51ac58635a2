// A full 1080 x 1920 frame of a scene with 200 Text and 200 Image components (cards with a
// rounded image, a sprite and a Thai label each) drawn through SceneRenderer, at full size and at
// the default window size; and the same frame with every text changing, each to a text of its own
// (and, for comparison, to six texts the labels share).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Surface.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr int ITEMS = 200;

const char* const TEXTS[] = {
    "สวัสดีครับ น้องๆ", "ที่นี่ กี่ปี ผู้ใหญ่", "วันนี้รู้สึกอย่างไรบ้าง", "<b>ได้รับ</b> <color=#FFB86B>50</color> แต้ม",
    "เล่าให้ฟังได้นะ ไม่ต้องรีบ ค่อยๆ คิด", "Mood diary 2024",
};

std::string IconPath() {
    static std::string path = [] {
        render::Surface icon(96, 96, 96, 96);
        {
            render::Painter p(icon);
            p.FillCircle({48, 48}, 44, render::Color::FromHex("#FFC83D"));
            p.FillCircle({34, 40}, 6, render::Color::FromHex("#23264A"));
            p.FillCircle({62, 40}, 6, render::Color::FromHex("#23264A"));
        }
        auto file = std::filesystem::temp_directory_path() / "bench-scene-draw-icon.png";
        (void)icon.SavePng(file.string());
        return file.string();
    }();
    return path;
}

runtime::SceneObject& Place(runtime::SceneObject& parent, const char* name, float left, float top, float width,
                            float height) {
    runtime::SceneObject& object = parent.CreateChild(name);
    auto& rect = ui::RectTransform::Of(object);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({width, height});
    auto own = ui::RectTransform::Of(parent).GetScreenRect();
    rect.SetAnchoredPosition({left - own.x, -(top - own.y)});
    return object;
}

// 200 cards in a 4-column grid; each card is an image (a white rounded rect or the icon sprite)
// with a text beside it. Returns the texts.
std::vector<ui::Text*> BuildScene(runtime::Runtime& runtime) {
    runtime::SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    std::vector<ui::Text*> texts;
    for (int i = 0; i < ITEMS; ++i) {
        float x = 24.0f + static_cast<float>(i % 4) * 258.0f;
        float y = 24.0f + static_cast<float>(i / 4) * 37.0f;
        runtime::SceneObject& card = Place(canvas, "Card", x, y, 240, 96);
        auto& image = card.AddComponent<ui::Image>();
        image.SetCornerRadius(16);
        if (i % 2) {
            image.SetSprite(IconPath());
            image.SetPreserveAspect(true);
        }
        auto& text = Place(card, "Label", x + 96, y, 140, 96).AddComponent<ui::Text>();
        text.SetFontFamily(i % 2 ? "Loma" : "Sawasdee");
        text.SetFontSize(i % 3 ? 30.0f : 38.0f);
        text.SetRichText(true);
        text.SetVerticalAlignment(ui::TextVerticalAlignment::Middle);
        text.SetColor({0x23 / 255.0f, 0x26 / 255.0f, 0x4A / 255.0f, 1});
        text.SetText(TEXTS[i % std::size(TEXTS)]);
        texts.push_back(&text);
    }
    return texts;
}

void BM_SceneFrame(benchmark::State& state) {
    runtime::Runtime runtime;
    render::SceneRenderer renderer;
    BuildScene(runtime);
    runtime.Step();
    render::Surface surface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) renderer.Draw(runtime, surface);
    if (renderer.LastStats().images != ITEMS || renderer.LastStats().texts != ITEMS) state.SkipWithError("not all drawn");
}
BENCHMARK(BM_SceneFrame)->Args({1080, 1920})->Args({450, 800})->Unit(benchmark::kMillisecond);

// Only a 300 x 400 figure moves: the frame is drawn again where it was and where it is now,
// beside BM_SceneFrame/1080/1920, the same scene drawn whole.
void BM_SceneFrameMovingFigure(benchmark::State& state) {
    runtime::Runtime runtime;
    render::SceneRenderer renderer;
    BuildScene(runtime);
    runtime::SceneObject& canvas = ui::Canvas::RootCanvases(runtime).front()->GetSceneObject();
    auto& figure = Place(canvas, "Figure", 300, 700, 300, 400).AddComponent<ui::Image>();
    figure.SetSprite(IconPath());
    figure.SetPreserveAspect(true);
    auto& rect = ui::RectTransform::Of(figure.GetSceneObject());
    const runtime::Vector2 home = rect.AnchoredPosition();
    runtime.Step();
    render::Surface surface(1080, 1920);
    renderer.DrawChanged(runtime, surface); // the first is drawn whole
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The move and the layout are the frame's own work, not the drawing's.
        state.PauseTiming();
        rect.SetAnchoredPosition(home + runtime::Vector2{static_cast<float>(frame % 7) * 3.0f, static_cast<float>(frame % 5)});
        runtime.Step();
        state.ResumeTiming();
        auto damage = renderer.DrawChanged(runtime, surface);
        if (damage.whole) state.SkipWithError("drawn whole");
    }
}
BENCHMARK(BM_SceneFrameMovingFigure)->Unit(benchmark::kMillisecond);

// Every label gets a text of its own each frame: 200 layouts built a frame.
void BM_SceneFrameChangingTexts(benchmark::State& state) {
    runtime::Runtime runtime;
    render::SceneRenderer renderer;
    std::vector<ui::Text*> texts = BuildScene(runtime);
    runtime.Step();
    render::Surface surface(1080, 1920);
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetText(std::string(TEXTS[i % std::size(TEXTS)]) + " " + std::to_string(i) + "-" +
                              std::to_string(frame));
        }
        renderer.Draw(runtime, surface);
        ++frame;
    }
}
BENCHMARK(BM_SceneFrameChangingTexts)->Unit(benchmark::kMillisecond);

// The labels change each frame but share six texts among them: 6 layouts built a frame.
void BM_SceneFrameChangingSharedTexts(benchmark::State& state) {
    runtime::Runtime runtime;
    render::SceneRenderer renderer;
    std::vector<ui::Text*> texts = BuildScene(runtime);
    runtime.Step();
    render::Surface surface(1080, 1920);
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetText(std::string(TEXTS[i % std::size(TEXTS)]) + std::to_string(frame));
        }
        renderer.Draw(runtime, surface);
        ++frame;
    }
}
BENCHMARK(BM_SceneFrameChangingSharedTexts)->Unit(benchmark::kMillisecond);

} // namespace
