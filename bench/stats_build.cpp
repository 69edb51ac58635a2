// Building the statistics of a user with ten years of diary entries (one to four a day, twelve
// moods, a second account's rows on the same device): the weekly and the monthly chart data
// (the local read, the grouping, the twelve series), and drawing the monthly chart as the phone
// shows it.
#include "bench/DiaryBenchTable.h"
#include "diary/entries/Diary.h"
#include "diary/entries/DiaryEmotionList.h"
#include "diary/entries/DiarySpan.h"
#include "diary/entries/DiaryTable.h"
#include "diary/stats/StatsGrouping.h"
#include "diary/stats/StatsMoodSeries.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/dates/DateTimeExtension.h"
#include "platform/chart/ChartRenderer.h"
#include "platform/render/Image.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

namespace {

using foundation::DateTimeExtension;

const char* const MOODS[] = {"Happy", "Exciting", "Normal", "Stress", "Nervous", "Bored",
                             "Sad",   "Angry",    "Proud",  "Disappoint", "Lonely", "Confused"};

// One to four a day for ten years in random moods; every ninth day another account's.
std::vector<diary::Diary> TenYearsOfRows() {
    // The fixed seed gives the same rows on every run with the same standard library, so timings
    // of two runs compare like with like.
    std::mt19937 random(7);
    std::vector<diary::Diary> rows;
    const foundation::DateTime start = DateTimeExtension::MakeDateTime(2015, 1, 1);
    int n = 0;
    // 3653 days are ten years of 365 plus the leap days of 2016, 2020 and 2024, so the rows run
    // from 1 January 2015 to 31 December 2024.
    for (int day = 0; day < 3653; ++day) {
        const int count = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < count; ++i) {
            // Entries of a day fall at 8, 12, 16 and 20 o'clock, so even the fourth stays on its
            // own date.
            auto time = start + std::chrono::days(day) + std::chrono::hours(8 + 4 * i);
            // The id counter runs across both accounts, so no two rows share an id. Days 0, 9, 18
            // and so on belong wholly to "other", which leaves "user" without entries on them.
            rows.emplace_back(std::to_string(n++), day % 9 == 0 ? "other" : "user", time,
                              MOODS[std::uniform_int_distribution<int>(0, 11)(random)], "เพื่อน", "วันนี้เป็นวันที่ดี");
        }
    }
    return rows;
}

// The table is built at the first call and kept until the process ends, so the benchmarks share
// one set of rows and must not change it.
DiaryBenchTable& World() {
    static DiaryBenchTable world("stats-bench", TenYearsOfRows());
    return world;
}

// Takes the same steps as the local branch of DiaryRepository::ReadLocalFirst: ensure the table,
// read the range for one account, sort. The rows of "other" lie in the same table but are not
// asked for.
std::vector<diary::Diary> Read(const diary::DiarySpan& span) {
    DiaryBenchTable& world = World();
    world.table->EnsureTable();
    auto entries = world.table->ReadRange("user", span.lower, span.upper);
    diary::DiarySpan::SortNewestFirst(entries);
    return entries;
}

// 1 August 2020 is a Saturday, so weeks starting on Sunday cut the month into 1, 2-8, 9-15, 16-22,
// 23-29 and 30-31.
const foundation::DateTime HELD = DateTimeExtension::MakeDateTime(2020, 8, 12, 15); // August 2020: six weeks

// The read is inside the loop, so one iteration is the whole way from the table to the series of a
// week's chart.
void BM_WeeklyStatistics(benchmark::State& state) {
    size_t found = 0;
    for (auto _ : state) {
        auto entries = Read(diary::DiarySpan::Week(HELD));
        found = entries.size();
        auto series = diary::StatsMoodSeries::Build(diary::StatsGrouping::GetDiaryListByDayOfWeek(entries));
        benchmark::DoNotOptimize(series.data());
    }
    state.counters["entries"] = static_cast<double>(found);
}
BENCHMARK(BM_WeeklyStatistics)->Unit(benchmark::kMicrosecond);

void BM_MonthlyStatistics(benchmark::State& state) {
    size_t found = 0;
    for (auto _ : state) {
        auto entries = Read(diary::DiarySpan::Month(HELD));
        found = entries.size();
        // The grouping gets the same date the span was made from; the two must name the same
        // month.
        auto series = diary::StatsMoodSeries::Build(diary::StatsGrouping::GetDiaryListByWeekOfMonth(entries, HELD));
        benchmark::DoNotOptimize(series.data());
    }
    // Reports how many entries one iteration handled, so that the weekly and monthly times can be
    // set against their amount of data.
    state.counters["entries"] = static_cast<double>(found);
}
BENCHMARK(BM_MonthlyStatistics)->Unit(benchmark::kMicrosecond);

// Reading, grouping, options and colours are prepared once; the loop times Render alone.
void BM_MonthlyChartDraw(benchmark::State& state) {
    auto entries = Read(diary::DiarySpan::Month(HELD));
    platform::chart::ChartData data;
    data.series = diary::StatsMoodSeries::Build(diary::StatsGrouping::GetDiaryListByWeekOfMonth(entries, HELD));
    // One label for each week of HELD's month, in order. Choosing another month for HELD means
    // writing these anew.
    data.categories = {"1", "2-8", "9-15", "16-22", "23-29", "30-31"};
    platform::chart::ChartOptions options;
    options.labelSize = 34;
    options.valueSize = 32;
    options.plotOptions.dataColors = diary::StatsMoodSeries::Colours(diary::DiaryEmotionList::Asset());
    platform::chart::ChartRenderer renderer;
    for (auto _ : state) {
        // The picture is freed at the end of each iteration, so its release counts in the time and
        // memory does not grow with the iterations.
        std::unique_ptr<platform::render::Image> picture = renderer.Render(data, options, 984, 740);
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_MonthlyChartDraw)->Unit(benchmark::kMillisecond);

} // namespace
