/*
 * Checks the statistics calculations on hand-made entries, without a scene or a backend. Entry
 * builds the diary rows, the grouping functions sort them into weekdays or calendar weeks that
 * begin on Sunday, and the weekday groups feed the mood series. Positions carry the meaning
 * throughout: a group's index is its weekday or its week within the month, and a series' index is
 * its mood, so a change of order breaks these expectations even when the totals stay right.
 * Summary cells and Thai date texts are checked from their own inputs.
 */
#include "diary/stats/StatsGrouping.h"
#include "diary/stats/StatsMoodSeries.h"
#include "diary/stats/StatsSummaryCellData.h"
#include "diary/stats/StatsDateText.h"
#include "foundation/dates/DateTimeExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using diary::Diary;
using foundation::DateTimeExtension;
namespace G = diary::StatsGrouping;

namespace {
// The id is built from date, hour and emote: 29 January 2024 at 8 gives "id2024012908Happy".
// Minutes take no part in it, so entries that must differ need another hour or another emote.
Diary Entry(int y, unsigned m, unsigned d, int h, const std::string& emote = "Happy", int mi = 0) {
    return Diary("id" + std::to_string(y * 1000000 + m * 10000 + d * 100 + h) + emote, "user",
                 DateTimeExtension::MakeDateTime(y, m, d, h, mi), emote, "r", "n");
}
std::vector<size_t> Sizes(const std::vector<std::vector<Diary>>& groups) {
    std::vector<size_t> sizes;
    for (const auto& g : groups) sizes.push_back(g.size());
    return sizes;
}
} // namespace

TEST(StatsGrouping, WeekOfYearStartsOnSundayWithTheWeekOfFirstJanuary) {
    // 2022 begins on a Saturday; 2028 is a leap year that begins on a Saturday.
    EXPECT_EQ(G::GetWeekOfYear(DateTimeExtension::MakeDateTime(2022, 1, 1)), 1);
    EXPECT_EQ(G::GetWeekOfYear(DateTimeExtension::MakeDateTime(2022, 1, 2)), 2);
    // 1 January 2028 alone fills week 1, the 364 days from 2 January to 30 December fill weeks 2
    // to 53, and Sunday 31 December opens week 54.
    EXPECT_EQ(G::GetWeekOfYear(DateTimeExtension::MakeDateTime(2028, 12, 31)), 54);
    // The last second of the year still belongs to its own day: 2024 begins on a Monday, so day
    // 366 falls in week 53.
    EXPECT_EQ(G::GetWeekOfYear(DateTimeExtension::MakeDateTime(2024, 12, 31, 23, 59, 59)), 53);
}

TEST(StatsGrouping, CalendarWeeksOfAMonth) {
    struct Case {
        int year;
        unsigned month;
        std::vector<size_t> sizes; // one entry a day
        size_t buttons;
    };
    const std::vector<Case> cases{
        {2015, 2, {7, 7, 7, 7}, 4},          // 28 days from a Sunday
        {2026, 8, {1, 7, 7, 7, 7, 2}, 5},    // 31 days from a Saturday: six weeks
        {2024, 2, {3, 7, 7, 7, 5}, 5},       // leap February from a Thursday
        {2025, 11, {1, 7, 7, 7, 7, 1}, 5},   // 30 days from a Saturday
        {2024, 12, {7, 7, 7, 7, 3}, 5},      // the year's end
    };
    for (const Case& c : cases) {
        const auto first = DateTimeExtension::MakeDateTime(c.year, c.month, 1);
        std::vector<Diary> entries;
        for (int d = 1; d <= DateTimeExtension::DaysInMonth(first); ++d) {
            entries.push_back(Entry(c.year, c.month, static_cast<unsigned>(d), 10));
        }
        // Entries of the neighbouring months that share a week with the month count nowhere.
        entries.push_back(Diary("before", "user", first - std::chrono::hours(2), "Happy", "", ""));
        // Two hours past the month's end lies on the next month's first day, as "before" lies at
        // 22:00 on the day before the first.
        entries.push_back(Diary("after", "user", DateTimeExtension::EndOfMonth(first) + std::chrono::hours(2), "Happy", "", ""));
        // The 11th is passed instead of the 1st, because a date inside the month must select the
        // whole month.
        const auto weeks = G::GetDiaryListByWeekOfMonth(entries, first + std::chrono::days(10));
        EXPECT_EQ(Sizes(weeks), c.sizes) << c.year << "-" << c.month;
        // The dates step by seven from the 1st: 1, 8, 15, 22 and, when the month has it, 29.
        // February 2015 therefore gives four, and August 2026 gives five although it has six
        // groups.
        const auto buttons = G::MonthButtonDates(first);
        ASSERT_EQ(buttons.size(), c.buttons);
        // Button i stands for group i: day 1 + 7i lies in week i.
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(G::GetWeekOfYear(buttons[i]) - G::GetWeekOfYear(first), static_cast<int>(i));
        }
    }
}

TEST(StatsGrouping, ByWeekdayKeepsOrderAndAlwaysSevenDays) {
    // Sunday 28 January 2024 to Saturday 3 February 2024, across a month boundary.
    std::vector<Diary> entries{Entry(2024, 2, 3, 21), Entry(2024, 1, 29, 9, "Sad"), Entry(2024, 1, 29, 8)};
    const auto days = G::GetDiaryListByDayOfWeek(entries);
    // Index 0 is Sunday, so the two Monday entries land in group 1 and the Saturday one in group
    // 6. Days without entries keep an empty group, which holds the later indices in place.
    EXPECT_EQ(Sizes(days), (std::vector<size_t>{0, 2, 0, 0, 0, 0, 1}));
    // The 9:00 entry was given before the 8:00 one and stays before it within Monday.
    EXPECT_EQ(days[1][0].emote, "Sad");
    // The week's first date comes back at midnight, although 15:00 on the Thursday was passed.
    EXPECT_EQ(G::WeekDates(DateTimeExtension::MakeDateTime(2024, 2, 1, 15)).front(),
              DateTimeExtension::MakeDateTime(2024, 1, 28));
}

TEST(StatsMoodSeries, TwelveSeriesCountingEachGroup) {
    const std::vector<Diary> week{Entry(2024, 1, 29, 9), Entry(2024, 1, 29, 8), Entry(2024, 1, 30, 8, "happy")};
    const auto series = diary::StatsMoodSeries::Build(G::GetDiaryListByDayOfWeek(week));
    ASSERT_EQ(series.size(), 12u);
    EXPECT_EQ(series.front().name, "Happy");
    EXPECT_EQ(series.back().name, "Confused");
    std::vector<double> happy;
    for (const auto& p : series[0].data) happy.push_back(p.value);
    EXPECT_EQ(happy, (std::vector<double>{0, 2, 0, 0, 0, 0, 0})); // "happy" is no mood
    // The other eleven moods also carry seven points each, all zero, rather than being left out.
    for (size_t s = 1; s < series.size(); ++s) {
        ASSERT_EQ(series[s].data.size(), 7u);
        for (const auto& p : series[s].data) EXPECT_EQ(p.value, 0);
    }
}

TEST(StatsMoodSeries, ColoursFollowTheMoodsNotTheListOrder) {
    diary::DiaryEmotionList list = diary::DiaryEmotionList::Asset();
    std::reverse(list.DiaryEmotionDataList.begin(), list.DiaryEmotionDataList.end());
    // A None entry at the front shifts every position in the reversed copy. Colours must look up
    // by mood and give None no colour, which keeps the count at 12 and Sad at index 6.
    list.DiaryEmotionDataList.insert(list.DiaryEmotionDataList.begin(), {diary::DiaryEmoticonState::None, "", "", {}});
    const auto colours = diary::StatsMoodSeries::Colours(list);
    ASSERT_EQ(colours.size(), 12u);
    const auto& sad = diary::DiaryEmotionList::Asset().Find(diary::DiaryEmoticonState::Sad)->emoteColor;
    EXPECT_FLOAT_EQ(colours[6].r, sad.r);
    EXPECT_FLOAT_EQ(colours[6].b, sad.b);
}

TEST(StatsSummaryItems, DailyAndMonthlyCellTypes) {
    using T = diary::StatsSummaryCellType;
    const std::vector<Diary> day{Entry(2024, 1, 29, 21), Entry(2024, 1, 29, 12), Entry(2024, 1, 29, 8)};
    auto daily = diary::StatsSummaryItemList::Daily(day);
    ASSERT_EQ(daily.size(), 3u);
    EXPECT_EQ(daily[0]->cellType, T::DialyCell);
    EXPECT_EQ(daily[2]->cellType, T::DialyCellEnd);
    // No entries give no cells, not even an end cell.
    EXPECT_TRUE(diary::StatsSummaryItemList::Daily({}).empty());

    // Newest first: Thursday's three, then Monday's one; Monday is listed first (Sunday first).
    const std::vector<Diary> week{Entry(2024, 2, 1, 21), Entry(2024, 2, 1, 12), Entry(2024, 2, 1, 8),
                                  Entry(2024, 1, 29, 8)};
    auto monthly = diary::StatsSummaryItemList::Monthly(week);
    std::vector<T> types;
    for (const auto& item : monthly) types.push_back(item->cellType);
    // A day with a single entry gets one cell that is header and footer at once; Thursday's three
    // become header, body and footer.
    EXPECT_EQ(types, (std::vector<T>{T::MountlyHeaderFooterCell, T::MountlyHeaderCell, T::MountlyBodyCell,
                                     T::MountlyFooterCell}));
    // Position 1 is Thursday's header, and it carries that day's newest entry, the one at 21:00.
    EXPECT_EQ(monthly[1]->diaryCellData.time, week[0].time);
}

TEST(StatsDateText, ThaiHeaders) {
    EXPECT_EQ(diary::StatsDateText::Week(DateTimeExtension::MakeDateTime(2024, 2, 1)), "28 - 03 ก.พ. 67");
    // The same week reads differently by the date passed: the month name follows that date, not
    // the week's first or last day. The year is the Buddhist one in two digits, 2024 + 543 = 2567,
    // so 67.
    EXPECT_EQ(diary::StatsDateText::Week(DateTimeExtension::MakeDateTime(2024, 1, 28)), "28 - 03 ม.ค. 67");
    EXPECT_EQ(diary::StatsDateText::Day(DateTimeExtension::MakeDateTime(2024, 2, 1)), "01 ก.พ. 67");
    EXPECT_EQ(diary::StatsDateText::Month(DateTimeExtension::MakeDateTime(2024, 2, 10)), "กุมภาพันธ์ 67");
    // Day and minute are padded to two digits, the hour is not.
    EXPECT_EQ(diary::StatsDateText::DayAndTime(DateTimeExtension::MakeDateTime(2024, 1, 5, 9, 5)),
              "05 ม.ค. 67, 9:05");
}
