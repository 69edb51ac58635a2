/*
 * Holds an overlay's open state and date, and tells whether that date falls in the current day,
 * week or month. The checks compare with the stored todayDateTime rather than the clock, so
 * GetToday must run before them.
 */
#include "diary/stats/StatsNoDataPod.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"

namespace diary {

using foundation::DateTimeExtension;

StatsNoDataPod::StatsNoDataPod() : CurrentDateTime(foundation::DeviceClock::Now()) {}

void StatsNoDataPod::SetCurrentStatsNoDataState(StatsNoDataState state, foundation::DateTime date) {
    // State subscribers run while CurrentDateTime still holds the old date; StatsNoDataView draws
    // again when a new date follows.
    CurrentStatsNoDataState.SetValue(state);
    CurrentDateTime.SetValue(date);
}

foundation::DateTime StatsNoDataPod::GetToday() {
    todayDateTime = foundation::DeviceClock::Now();
    return todayDateTime;
}

bool StatsNoDataPod::IsToday() const {
    return DateTimeExtension::IsSameDate(CurrentDateTime.Value(), todayDateTime);
}

bool StatsNoDataPod::IsInCurrentWeek() const {
    // Comparing Sundays also works across New Year: 30 December 2024 and 2 January 2025 both give
    // 29 December 2024.
    return DateTimeExtension::StartOfWeek(CurrentDateTime.Value(), std::chrono::Sunday) ==
           DateTimeExtension::StartOfWeek(todayDateTime, std::chrono::Sunday);
}

bool StatsNoDataPod::IsInCurrentMonth() const {
    // The start of the month carries the year, so the same month of another year doesn't match.
    return DateTimeExtension::StartOfMonth(CurrentDateTime.Value()) == DateTimeExtension::StartOfMonth(todayDateTime);
}

bool StatsNoDataPod::IsCurrent(StatsNoDataCheckState check) const {
    switch (check) {
    case StatsNoDataCheckState::Dialy: return IsToday();
    case StatsNoDataCheckState::Weekly: return IsInCurrentWeek();
    case StatsNoDataCheckState::Monthly: return IsInCurrentMonth();
    }
    return false;
}

} // namespace diary
