#pragma once

#include "diary/entries/Diary.h"
#include "foundation/dates/DateTime.h"

#include <vector>

namespace diary {

// How the statistics split a period's entries: by weekday and by calendar week of a month.
namespace StatsGrouping {

using DiaryList = std::vector<Diary>;

// Week 1 holds 1 January and every week starts on Sunday: (day of year from 0 + weekday of
// 1 January) div 7 + 1.
int GetWeekOfYear(foundation::DateTime date);

// Seven lists, Sunday first; each keeps the given order.
std::vector<DiaryList> GetDiaryListByDayOfWeek(const DiaryList& entries);

// One list per calendar week of date's month, the week of day 1 first: 4 to 6 lists. Entries
// outside the month are in none of them, whatever week number they carry.
std::vector<DiaryList> GetDiaryListByWeekOfMonth(const DiaryList& entries, foundation::DateTime date);

// The dates of days 1, 8, 15, 22 and 29 of date's month at 00:00, while the day exists.
std::vector<foundation::DateTime> MonthButtonDates(foundation::DateTime date);

// The seven days of date's week, Sunday 00:00 to Saturday 00:00.
std::vector<foundation::DateTime> WeekDates(foundation::DateTime date);

} // namespace StatsGrouping

} // namespace diary
