/*
 * Turns dates into inclusive ranges of local time: find the first midnight, add whole days, then
 * step back one microsecond.
 */
#include "diary/entries/DiarySpan.h"

#include "foundation/dates/DateTimeExtension.h"

#include <algorithm>
#include <chrono>

namespace diary {

namespace {
using foundation::DateTimeExtension;
using std::chrono::days;
using std::chrono::microseconds;

// The last microsecond before the midnight that follows.
Diary::TimePoint LastMomentBefore(Diary::TimePoint nextMidnight) {
    return nextMidnight - microseconds(1);
}
} // namespace

DiarySpan DiarySpan::Day(TimePoint date) {
    TimePoint start = DateTimeExtension::StartOfDay(date);
    return {start, LastMomentBefore(start + days(1))};
}

DiarySpan DiarySpan::Week(TimePoint date) {
    TimePoint sunday = DateTimeExtension::StartOfWeek(date, std::chrono::Sunday);
    return {sunday, LastMomentBefore(sunday + days(7))};
}

DiarySpan DiarySpan::Month(TimePoint date) {
    TimePoint first = DateTimeExtension::StartOfMonth(date);
    // For 10 February 2024 this is 1 February plus 29 days, less a microsecond: 29 February
    // 23:59:59.999999.
    return {first, LastMomentBefore(first + days(DateTimeExtension::DaysInMonth(date)))};
}

DiarySpan DiarySpan::Period(TimePoint start, TimePoint end) {
    // The time of day of both arguments is dropped. A start dated after end gives lower above
    // upper, a span that contains nothing.
    return {DateTimeExtension::StartOfDay(start),
            LastMomentBefore(DateTimeExtension::StartOfDay(end) + days(1))};
}

void DiarySpan::SortNewestFirst(std::vector<Diary>& entries) {
    // The comparison must stay strict: with >=, equal times would break the ordering
    // std::stable_sort requires.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Diary& a, const Diary& b) { return a.time > b.time; });
}

} // namespace diary
