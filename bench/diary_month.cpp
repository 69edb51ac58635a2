// Reading one month of diaries from the local table that holds ten years of entries (three a
// day, one account, plus a second account's rows on the same device).
#include "bench/DiaryBenchTable.h"
#include "diary/entries/Diary.h"
#include "diary/entries/DiarySpan.h"
#include "diary/entries/DiaryTable.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/dates/DateTimeExtension.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using foundation::DateTimeExtension;

// Three a day for ten years; every seventh day another account's.
std::vector<diary::Diary> TenYearsOfRows() {
    std::vector<diary::Diary> rows;
    const foundation::DateTime start = DateTimeExtension::MakeDateTime(2015, 1, 1);
    int n = 0;
    for (int day = 0; day < 3653; ++day) {
        for (int hour : {8, 13, 21}) {
            auto time = start + std::chrono::days(day) + std::chrono::hours(hour);
            std::string uid = std::to_string(n++);
            rows.emplace_back(uid, day % 7 == 0 ? "other" : "user", time, "Happy", "r", "n");
        }
    }
    return rows;
}

DiaryBenchTable& World() {
    static DiaryBenchTable world("diary-bench", TenYearsOfRows());
    return world;
}

void ReadMonth(benchmark::State& state, bool probeEveryRead) {
    DiaryBenchTable& world = World();
    const diary::DiarySpan month = diary::DiarySpan::Month(DateTimeExtension::MakeDateTime(2020, 6, 15));
    size_t found = 0;
    for (auto _ : state) {
        if (probeEveryRead) {
            benchmark::DoNotOptimize(world.db->QueryRows(diary::DiaryTable::PROBE));
        }
        world.table->EnsureTable();
        auto entries = world.table->ReadRange("user", month.lower, month.upper);
        diary::DiarySpan::SortNewestFirst(entries);
        found = entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(found);
}

// As built: the probe runs once, the (userId, time) index serves the range.
void BM_MonthRead(benchmark::State& state) {
    ReadMonth(state, false);
}
// The same without the index, for comparison.
void BM_MonthReadWithoutIndex(benchmark::State& state) {
    World().db->Execute("DROP INDEX IF EXISTS DiaryUserIdTime");
    ReadMonth(state, false);
    World().db->Execute(diary::DiaryTable::INDEX);
}
// With the whole-table probe before every read.
void BM_MonthReadProbingEveryRead(benchmark::State& state) {
    ReadMonth(state, true);
}

} // namespace

BENCHMARK(BM_MonthRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthReadWithoutIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthReadProbingEveryRead)->Unit(benchmark::kMicrosecond);
