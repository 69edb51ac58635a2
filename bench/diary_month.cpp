// Reading one month of diaries from the local table that holds ten years of entries (three a
// day, one account, plus a second account's rows on the same device).
#include "diary/entries/Diary.h"
#include "diary/entries/DiarySpan.h"
#include "diary/entries/DiaryTable.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/dates/DateTimeExtension.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using foundation::DateTimeExtension;

struct TenYears {
    TenYears() {
        char pattern[] = "/tmp/diary-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        db = foundation::LocalDatabase::Open(folder / "local.db");
        table = std::make_unique<diary::DiaryTable>(*db);
        table->EnsureTable();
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
        db->InsertAll(rows);
    }
    ~TenYears() {
        table.reset();
        db.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<foundation::LocalDatabase> db;
    std::unique_ptr<diary::DiaryTable> table;
};

TenYears& World() {
    static TenYears world;
    return world;
}

void ReadMonth(benchmark::State& state, bool probeEveryRead) {
    TenYears& world = World();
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
