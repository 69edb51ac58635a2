// The statistics as a person meets them in the app: a month of diary history (made as
// backend-admin diary-history makes it) on the charts, lists, description and tinted date
// picker; and an account without entries on the no-data overlay. Pictures land in shots/stats-app/.

#include "AppScript.h"

#include "backend/admin/DiaryHistory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

using backend::admin::DiaryHistory;

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "stats-app";

bool Shot(const std::string& name) { return std::filesystem::exists(SHOTS / (name + ".png")); }

// A month and a bit of history up to today, with an entry on each day the script opens:
// earlier today, Tuesday of last week and the 8th of last month.
void FillHistory(const std::filesystem::path& data, const std::string& uid) {
    const std::int64_t today = DiaryHistory::LocalToday();
    std::vector<DiaryHistory::Entry> entries = DiaryHistory::Make(today - 1, 45, 20240101u);
    const std::int64_t weekday = (today + 4) % 7; // 1970-01-01 was a Thursday
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{today}}};
    const auto lastMonth = std::chrono::year_month_day{date.year() / date.month() / 1} - std::chrono::months(1);
    const std::int64_t eighth = std::chrono::sys_days{lastMonth.year() / lastMonth.month() / 8}.time_since_epoch().count();
    entries.push_back({today - weekday - 7 + 2, 19 * 60, "Proud", "การเรียน", "นำเสนองานหน้าห้องได้ดี"});
    entries.push_back({eighth, 12 * 60, "Happy", "เพื่อน", "กินข้าวกลางวันกับเพื่อน"});
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    const int minute = local.tm_hour * 60 + local.tm_min;
    entries.push_back({today, std::max(0, minute - 90), "Stress", "การเรียน", "พรุ่งนี้มีสอบ ยังอ่านไม่ครบ"});
    entries.push_back({today, std::max(0, minute - 30), "Normal", "ครอบครัว", "คุยกับแม่แล้วรู้สึกดีขึ้น"});
    backend::EmbeddedBackend store(e2e::BackendOptions(data));
    EXPECT_GT(DiaryHistory::Write(store.Store(), uid, entries, DiaryHistory::LocalToUniversal), 40);
}

TEST(StatsScriptsTest, AMonthOfHistoryOnTheChartsListsAndDatePicker) {
    const auto data = e2e::FreshData("stats-e2e");
    const std::string uid = e2e::RegisterAccount(data, "ploy.stats@example.com", "pass1234");
    FillHistory(data, uid);
    e2e::Played run = e2e::Play("stats_history.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"stats_daily", "stats_description", "stats_calendar_tinted", "stats_weekly_chart",
                             "stats_weekly_day_list", "stats_monthly_chart", "stats_monthly_week_list", "stats_month_picker"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }
}

TEST(StatsScriptsTest, AnAccountWithoutEntriesSeesTheNoDataOverlay) {
    const auto data = e2e::FreshData("stats-empty-e2e");
    e2e::RegisterAccount(data, "ploy.nostats@example.com", "pass1234");
    e2e::Played run = e2e::Play("stats_no_data.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shot("stats_no_data_daily")) << run.output;
    EXPECT_TRUE(Shot("stats_no_data_weekly")) << run.output;
}

} // namespace
