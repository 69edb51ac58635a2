#pragma once

#include "diary/entries/Diary.h"

#include <vector>

namespace diary {

// An inclusive span of local time that a diary read covers. Spans of whole days end at the last
// microsecond of the last day (23:59:59.999999), so an entry made during the final second of a
// day or month is never left out of every span.
struct DiarySpan {
    using TimePoint = Diary::TimePoint;

    // The date of date, 00:00:00 to 23:59:59.
    static DiarySpan Day(TimePoint date);
    // Sunday 00:00:00 of the week holding date to the following Saturday 23:59:59.
    static DiarySpan Week(TimePoint date);
    // The 1st of date's month at 00:00:00 to its last day at 23:59:59.
    static DiarySpan Month(TimePoint date);
    // The date of start at 00:00:00 to the date of end at 23:59:59.
    static DiarySpan Period(TimePoint start, TimePoint end);

    bool Contains(TimePoint time) const { return lower <= time && time <= upper; }

    // By time, newest first; entries of equal time keep their order.
    static void SortNewestFirst(std::vector<Diary>& entries);

    TimePoint lower{};
    TimePoint upper{};
};

} // namespace diary
