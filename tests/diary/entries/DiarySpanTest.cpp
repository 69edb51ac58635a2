/*
 * Checks the edges of the day, week, month and period spans with a table of moments just inside or
 * just outside them. Each span is built from a time somewhere within it and asked whether it
 * contains another time.
 */
#include "diary/entries/DiarySpan.h"
#include "foundation/dates/DateTimeExtension.h"

#include <gtest/gtest.h>

using diary::DiarySpan;
using foundation::DateTimeExtension;

namespace {
foundation::DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return DateTimeExtension::MakeDateTime(y, mo, d, h, mi, s);
}
} // namespace

TEST(DiarySpanTest, WholeDaysBothEndsIncluded) {
    struct Case {
        const char* name;
        DiarySpan span;
        foundation::DateTime time;
        bool inside;
    };
    // 5 March 2024 is a Tuesday, so its week runs from Sunday 3 to Saturday 9 March. The hour
    // passed in does not move an end: a period from 30 January 15:00 still holds that day's
    // midnight.
    const Case cases[] = {
        {"day, last second", DiarySpan::Day(At(2024, 3, 5, 12)), At(2024, 3, 5, 23, 59, 59), true},
        {"day, next midnight", DiarySpan::Day(At(2024, 3, 5, 12)), At(2024, 3, 6), false},
        {"week, Saturday 21:00", DiarySpan::Week(At(2024, 3, 5)), At(2024, 3, 9, 21), true},
        {"week, Sunday start", DiarySpan::Week(At(2024, 3, 9)), At(2024, 3, 3), true},
        {"week, Saturday before", DiarySpan::Week(At(2024, 3, 5)), At(2024, 3, 2, 23, 59, 59), false},
        {"month, last day 23:30", DiarySpan::Month(At(2024, 2, 10)), At(2024, 2, 29, 23, 30), true},
        {"month, inside its last second", DiarySpan::Month(At(2024, 2, 10)),
         At(2024, 2, 29, 23, 59, 59) + std::chrono::microseconds(999999), true},
        {"month, next first", DiarySpan::Month(At(2024, 2, 10)), At(2024, 3, 1), false},
        {"period, from the start's midnight", DiarySpan::Period(At(2024, 1, 30, 15), At(2024, 2, 2, 1)),
         At(2024, 1, 30), true},
        {"period, to the end's last second", DiarySpan::Period(At(2024, 1, 30, 15), At(2024, 2, 2, 1)),
         At(2024, 2, 2, 23, 59, 59), true},
    };
    for (const Case& c : cases) {
        // The case name is printed because every row fails on this same line.
        EXPECT_EQ(c.span.Contains(c.time), c.inside) << c.name;
    }
}
