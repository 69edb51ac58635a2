/*
 * Defines what a period is for the weekly and monthly chart tabs: which date is held, where next
 * and previous lead, which entries belong to it and how they are grouped and labelled. The shared
 * base class calls these and does the loading and drawing. Weeks run from Sunday to Saturday and
 * are compared by their Sunday, months by their first day. The present period follows the pod's
 * today, while IsOver asks the device clock.
 */
#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiarySpan.h"
#include "diary/stats/StatsDateText.h"
#include "diary/stats/StatsGrouping.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statscharts/StatsChartPanels.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/localisation/LocalizeManager.h"

namespace diary {

using foundation::DateTime;
using foundation::DateTimeExtension;

namespace {
// Any two dates of one week give the same value, which makes it usable as the week's key.
DateTime Sunday(DateTime date) { return DateTimeExtension::StartOfWeek(date, std::chrono::Sunday); }
DateTime TodayDate() { return DateTimeExtension::StartOfDay(foundation::DeviceClock::Now()); }
} // namespace

// The week.

platform::rx::ReactiveProperty<DateTime>& StatsWeeklyPanelView::Held() { return statsPanelPod->CurrentSelectStatsWeekly; }
bool StatsWeeklyPanelView::IsPresent(DateTime date) const { return Sunday(date) == Sunday(Today()); }
// An earlier week is held by the very day picked, not its Sunday, so the other methods normalise
// the held date themselves.
DateTime StatsWeeklyPanelView::FromPicked(DateTime picked) const { return IsPresent(picked) ? Today() : picked; }
DateTime StatsWeeklyPanelView::NextTarget(DateTime held) const { return Sunday(held) + std::chrono::days(7); }
// One day before the Sunday is the Saturday of the week before, and its Sunday is the target.
DateTime StatsWeeklyPanelView::PreviousTarget(DateTime held) const { return Sunday(Sunday(held) - std::chrono::days(1)); }
// The week's last day is its Sunday plus 6. For a week from the 5th to the 11th this is false on
// the 11th and true from the 12th.
bool StatsWeeklyPanelView::IsOver(DateTime held) const { return Sunday(held) + std::chrono::days(6) < TodayDate(); }
std::string StatsWeeklyPanelView::Header(DateTime held) const { return StatsDateText::Week(held); }
platform::rx::Observable<std::vector<Diary>> StatsWeeklyPanelView::Read(DateTime held) {
    return statsPanelPod->GetDiaryWeeky(held);
}
bool StatsWeeklyPanelView::Contains(DateTime held, const Diary& entry) const {
    return DiarySpan::Week(held).Contains(entry.time);
}
std::vector<std::vector<Diary>> StatsWeeklyPanelView::Groups(const std::vector<Diary>& entries, DateTime) const {
    return StatsGrouping::GetDiaryListByDayOfWeek(entries);
}
// Seven names in any case, so days without entries keep their label.
std::vector<std::string> StatsWeeklyPanelView::Categories(DateTime, size_t) const {
    std::vector<std::string> names;
    for (int day = 0; day < 7; ++day) {
        names.push_back(foundation::LocalizeManager::GetLocalize("calendar_weekday_" + std::to_string(day)));
    }
    return names;
}
std::vector<DateTime> StatsWeeklyPanelView::ButtonDates(DateTime held) const { return StatsGrouping::WeekDates(held); }

// The month.

platform::rx::ReactiveProperty<DateTime>& StatsMonthlyPanelView::Held() { return statsPanelPod->CurrentSelectStatsMonthly; }
bool StatsMonthlyPanelView::IsPresent(DateTime date) const {
    return DateTimeExtension::StartOfMonth(date) == DateTimeExtension::StartOfMonth(Today());
}
DateTime StatsMonthlyPanelView::FromPicked(DateTime picked) const {
    // A pick of the 17th in another month is held as the 1st of that month; a pick in the present
    // month is held as today.
    return IsPresent(picked) ? Today() : DateTimeExtension::StartOfMonth(picked);
}
DateTime StatsMonthlyPanelView::NextTarget(DateTime held) const {
    // Steps just past the month's end and then back to the first day, so the length of the month
    // never enters into it.
    return DateTimeExtension::StartOfMonth(DateTimeExtension::EndOfMonth(held) + std::chrono::seconds(1));
}
DateTime StatsMonthlyPanelView::PreviousTarget(DateTime held) const {
    // The day before the 1st lies in the previous month whatever its length. From the 31st of
    // March this goes to the 1st, then the last of February, then the 1st of February.
    return DateTimeExtension::StartOfMonth(DateTimeExtension::StartOfMonth(held) - std::chrono::days(1));
}
bool StatsMonthlyPanelView::IsOver(DateTime held) const {
    // Reduced to the start of the last day, so the month is not over until that day has passed.
    return DateTimeExtension::StartOfDay(DateTimeExtension::EndOfMonth(held)) < TodayDate();
}
std::string StatsMonthlyPanelView::Header(DateTime held) const { return StatsDateText::Month(held); }
platform::rx::Observable<std::vector<Diary>> StatsMonthlyPanelView::Read(DateTime held) {
    return statsPanelPod->Repository().GetDiaryDataListByMonth(held);
}
bool StatsMonthlyPanelView::Contains(DateTime held, const Diary& entry) const {
    return DiarySpan::Month(held).Contains(entry.time);
}
std::vector<std::vector<Diary>> StatsMonthlyPanelView::Groups(const std::vector<Diary>& entries, DateTime held) const {
    return StatsGrouping::GetDiaryListByWeekOfMonth(entries, held);
}
std::vector<std::string> StatsMonthlyPanelView::Categories(DateTime held, size_t groups) const {
    // Each week by its days of the month: "1-7", or "1" for a week holding one day of it.
    const DateTime first = DateTimeExtension::StartOfMonth(held);
    const int days = DateTimeExtension::DaysInMonth(held);
    std::vector<std::string> names;
    int day = 1;
    // Stops at whichever ends first, the groups or the days of the month.
    for (size_t week = 0; week < groups && day <= days; ++week) {
        const DateTime date = first + std::chrono::days(day - 1);
        // Sunday is 0, so 6 minus the weekday is the number of days left to Saturday. In a 30-day
        // month starting on a Wednesday (3), the first week ends on 1 + 3 = 4 and gives "1-4",
        // then come "5-11", "12-18" and "19-25", and the last is cut from 32 to 30 and gives
        // "26-30".
        const int last = std::min(days, day + (6 - static_cast<int>(DateTimeExtension::DayOfWeekOf(date).c_encoding())));
        names.push_back(last == day ? std::to_string(day) : std::to_string(day) + "-" + std::to_string(last));
        day = last + 1;
    }
    return names;
}
std::vector<DateTime> StatsMonthlyPanelView::ButtonDates(DateTime held) const {
    std::vector<DateTime> dates = StatsGrouping::MonthButtonDates(held);
    const DateTime lastDay = DateTimeExtension::StartOfDay(DateTimeExtension::EndOfMonth(held));
    // A difference of 5 between the week numbers means the month touches six weeks. With 31 days
    // starting on a Friday, the 29th falls in the week of the 24th to the 30th, so the 31st would
    // have no button; its Sunday, the 31st itself, is added.
    if (StatsGrouping::GetWeekOfYear(lastDay) - StatsGrouping::GetWeekOfYear(dates.front()) == 5) {
        dates.push_back(Sunday(lastDay));
    }
    return dates;
}

} // namespace diary
