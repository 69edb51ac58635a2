// A headless screenshot (540 x 960, sky gradient, cards and Thai texts) written as PNG by the
// app's writer, beside Cairo's own PNG writer as the raw baseline.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <filesystem>
#include <string>

#include "platform/render/LinearGradient.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/render/TextLayout.h"

using namespace platform::render;

namespace {

// Both callers pass a 540 x 960 surface, while the positions here are laid out over 1080 x 1920.
// Keep new shapes in the larger range.
void DrawShot(Surface& surface) {
    Painter p(surface);
    p.FillRect({0, 0, 1080, 1920},
               LinearGradient::Vertical(0, 1920, Color::FromHex("#EAF4FF"), Color::FromHex("#FDF7FF")));
    TextStyle style;
    style.family = "Sawasdee";
    style.sizePx = 38;
    // Cards start 150 apart and are 130 tall, which leaves a gap of 20. The last one starts at 40
    // + 11 * 150 = 1690 and ends at 1820, inside the 1920 of the background.
    for (int i = 0; i < 12; ++i) {
        float y = 40.0f + static_cast<float>(i) * 150.0f;
        p.FillRoundedRect({40, y, 1000, 130}, 24, Color::White());
        p.FillCircle({110, y + 65}, 45, Color::FromHex("#FFC83D"));
        // The number at the end makes the twelve texts differ, so no two cards ask for the same
        // layout.
        TextLayout layout("วันนี้รู้สึกอย่างไรบ้าง " + std::to_string(i), style, 800, 130);
        p.DrawText(layout, {180, y}, Color::FromHex("#23264A"));
    }
}

// Both benchmarks write to this one path, each run replacing the file before it, so the size read
// after a loop belongs to that loop's writer.
std::string ShotPath() { return (std::filesystem::temp_directory_path() / "bench-screenshot.png").string(); }

// The scene is drawn once before the loop; the time covers encoding and writing the file, not
// painting.
void BM_ScreenshotPng(benchmark::State& state) {
    Surface surface(540, 960);
    DrawShot(surface);
    std::string path = ShotPath();
    for (auto _ : state) {
        if (!surface.SavePng(path)) state.SkipWithError("not written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

void BM_RawCairoPng(benchmark::State& state) {
    Surface surface(540, 960);
    DrawShot(surface);
    // Nothing draws after this, so one flush ahead of the loop is enough and stays out of the
    // measured time.
    surface.Flush();
    std::string path = ShotPath();
    for (auto _ : state) {
        if (cairo_surface_write_to_png(surface.Native(), path.c_str()) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError("not written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_RawCairoPng)->Unit(benchmark::kMillisecond);

} // namespace
