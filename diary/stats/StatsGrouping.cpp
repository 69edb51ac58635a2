/*
 * Splits diary entries by weekday or by calendar week and lists the dates that stand for a week or
 * a month. Both groupings return a slot for each day or week of their period, empty ones included,
 * so a slot's index can be read as a position. GetWeekOfYear is the base of the month split, which
 * subtracts the week number of day 1.
 */
#include "diary/stats/StatsGrouping.h"

#include "foundation/dates/DateTimeExtension.h"

#include <chrono>

namespace diary::StatsGrouping {

using foundation::DateTime;
using foundation::DateTimeExtension;

// 1 January 2024 is a Monday (weekday 1), so Saturday 3 February (day 33) gives 34 / 7 + 1 = 5 and
// Sunday 4 February (day 34) gives 35 / 7 + 1 = 6.
int GetWeekOfYear(DateTime date) {
    const std::chrono::year_month_day ymd = DateTimeExtension::DateOf(date);
    const std::chrono::sys_days first{ymd.year() / std::chrono::January / 1};
    const int dayOfYear = static_cast<int>((std::chrono::sys_days{ymd} - first).count());
    const int weekdayOfFirst = static_cast<int>(std::chrono::weekday{first}.c_encoding());
    return (dayOfYear + weekdayOfFirst) / 7 + 1;
}

std::vector<DiaryList> GetDiaryListByDayOfWeek(const DiaryList& entries) {
    std::vector<DiaryList> days(7);
    for (const Diary& entry : entries) {
        // c_encoding runs from 0 for Sunday to 6 for Saturday, which fits the seven lists.
        days[DateTimeExtension::DayOfWeekOf(entry.time).c_encoding()].push_back(entry);
    }
    return days;
}

std::vector<DiaryList> GetDiaryListByWeekOfMonth(const DiaryList& entries, DateTime date) {
    const DateTime first = DateTimeExtension::StartOfMonth(date);
    const DateTime last = first + std::chrono::days(DateTimeExtension::DaysInMonth(date) - 1);
    const int firstWeek = GetWeekOfYear(first);
    const int lastWeek = GetWeekOfYear(last);
    // February 2024 runs from week 5 to week 9, so it gets five lists.
    std::vector<DiaryList> weeks(static_cast<size_t>(lastWeek - firstWeek + 1));
    const auto firstYmd = DateTimeExtension::DateOf(first);
    for (const Diary& entry : entries) {
        // A week number alone would also match the same week of another month or year.
        const auto ymd = DateTimeExtension::DateOf(entry.time);
        if (ymd.year() != firstYmd.year() || ymd.month() != firstYmd.month()) {
            continue;
        }
        // Inside the month the week lies between firstWeek and lastWeek, so the index stays in
        // range.
        weeks[static_cast<size_t>(GetWeekOfYear(entry.time) - firstWeek)].push_back(entry);
    }
    return weeks;
}

std::vector<DateTime> MonthButtonDates(DateTime date) {
    const DateTime first = DateTimeExtension::StartOfMonth(date);
    const int days = DateTimeExtension::DaysInMonth(date);
    std::vector<DateTime> dates;
    // A 28-day February stops after day 22 with four dates; longer months give five.
    for (int day = 1; day <= days && dates.size() < 5; day += 7) {
        dates.push_back(first + std::chrono::days(day - 1));
    }
    return dates;
}

std::vector<DateTime> WeekDates(DateTime date) {
    const DateTime sunday = DateTimeExtension::StartOfWeek(date, std::chrono::Sunday);
    std::vector<DateTime> dates;
    for (int day = 0; day < 7; ++day) {
        dates.push_back(sunday + std::chrono::days(day));
    }
    return dates;
}

} // namespace diary::StatsGrouping
