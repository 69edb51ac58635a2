// The monthly mood chart: twelve stacked series over six calendar weeks with Thai week labels,
// laid out and drawn into the picture a phone shows (920 x 760 logical units), the first time
// (every text shaped) and again (texts from the cache, as each later update of the screen).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "platform/chart/ChartRenderer.h"
#include "platform/render/Image.h"

using namespace platform::chart;

namespace {

// All three benchmarks use this width and height, as the picture size or as the layout rect, so
// their times describe the same chart.
constexpr float WIDTH = 920;
constexpr float HEIGHT = 760;

// MonthOptions hands these over in this order, one for each of the twelve series Month builds, so
// the two counts have to change together.
const std::array<const char*, 12> COLOURS{"#FFC83D", "#FF8A3D", "#8FD3A8", "#F26D6D", "#B58CFF", "#9AA5B1",
                                          "#5B8DEF", "#E0433B", "#F5A3C7", "#7C6FB0", "#4FB3BF", "#C28B5A"};

ChartOptions MonthOptions() {
    ChartOptions options;
    for (const char* hex : COLOURS) options.plotOptions.dataColors.push_back(platform::render::Color::FromHex(hex));
    return options;
}

// The data is the same on every call, with no random part, so runs can be compared.
ChartData Month() {
    ChartData data;
    for (int week = 1; week <= 6; ++week) data.categories.push_back("สัปดาห์ที่ " + std::to_string(week));
    for (int mood = 0; mood < 12; ++mood) {
        ChartSeries series{"Mood" + std::to_string(mood), true, {}};
        // Values run from 0 to 4, so some segments have no height. In week 0, moods 0 to 4 give 0,
        // 2, 4, 1, 3, the pattern repeats for moods 5 to 9, and moods 10 and 11 add 0 and 2, for a
        // column total of 22.
        for (int week = 0; week < 6; ++week) series.data.push_back({static_cast<double>((mood * 7 + week * 3) % 5), true});
        data.series.push_back(std::move(series));
    }
    return data;
}

void BM_MonthlyChartFirstDraw(benchmark::State& state) {
    ChartData data = Month();
    ChartOptions options = MonthOptions();
    for (auto _ : state) {
        // A new renderer for each iteration keeps texts shaped in one pass from helping the next.
        // Its construction and destruction are therefore part of the measured time, while the data
        // and options above are not.
        ChartRenderer renderer;
        std::unique_ptr<platform::render::Image> picture = renderer.Render(data, options, WIDTH, HEIGHT);
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_MonthlyChartFirstDraw)->Unit(benchmark::kMillisecond);

void BM_MonthlyChartRedraw(benchmark::State& state) {
    ChartData data = Month();
    ChartOptions options = MonthOptions();
    // This renderer outlives the loop, and the draw before the loop leaves its texts shaped, so no
    // timed iteration pays for a first draw.
    ChartRenderer renderer;
    (void)renderer.Render(data, options, WIDTH, HEIGHT);
    for (auto _ : state) {
        std::unique_ptr<platform::render::Image> picture = renderer.Render(data, options, WIDTH, HEIGHT);
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_MonthlyChartRedraw)->Unit(benchmark::kMillisecond);

void BM_MonthlyChartLayout(benchmark::State& state) {
    ChartData data = Month();
    ChartOptions options = MonthOptions();
    ChartRenderer renderer;
    for (auto _ : state) {
        // Stops after the layout and makes no picture, which is why this one reports microseconds.
        // Subtracting it from the redraw time gives a rough cost of the drawing alone.
        ColumnChart chart = renderer.LayoutColumns(data, options, {0, 0, WIDTH, HEIGHT});
        benchmark::DoNotOptimize(chart.Segments().data());
    }
}
BENCHMARK(BM_MonthlyChartLayout)->Unit(benchmark::kMicrosecond);

} // namespace
