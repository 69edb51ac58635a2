/*
 * Pins down the calendar arithmetic and the stored text format of DateTimeExtension: week and
 * month bounds, the Thai year, writing and reading. Expected values are built with At and compared
 * exactly, down to the microsecond. Text that carries a zone is turned into local time through the
 * offset in DeviceClock, so the reading test installs UTC+7 first and clears it at the end.
 */
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

using foundation::DateTime;
using foundation::DateTimeExtension;
using foundation::DeviceClock;
using std::chrono::Monday;
using std::chrono::Sunday;

namespace {
// Time parts left out are midnight, so At(2024, 3, 3) is the very start of that day.
DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    return DateTimeExtension::MakeDateTime(year, month, day, hour, minute, second);
}
} // namespace

TEST(DateTimeExtensionTest, StartOfWeekForEachWeekdayIsThatWeeksSundayAtMidnight) {
    // 3 March 2024 is a Sunday.
    for (unsigned day = 3; day <= 9; ++day) {
        // The microseconds catch a result that clears hours, minutes and seconds but keeps the
        // fraction.
        DateTime afternoon = At(2024, 3, day, 15, 42, 7) + std::chrono::microseconds(123);
        EXPECT_EQ(DateTimeExtension::StartOfWeek(afternoon, Sunday), At(2024, 3, 3)) << "3/" << day;
    }
    // Midnight belongs to the week it starts, while one second earlier still belongs to the week
    // before.
    EXPECT_EQ(DateTimeExtension::StartOfWeek(At(2024, 3, 10), Sunday), At(2024, 3, 10)) << "Sunday midnight itself";
    EXPECT_EQ(DateTimeExtension::StartOfWeek(At(2024, 3, 9, 23, 59, 59), Sunday), At(2024, 3, 3)) << "Saturday's last second";
}

TEST(DateTimeExtensionTest, StartOfWeekAcrossMonthAndYearBoundaries) {
    // Each pair is an input and its expected Sunday. For Saturday 2 March 2024 that is six days
    // back, and 29 February has to be counted to arrive at the 25th.
    const std::pair<DateTime, DateTime> cases[] = {
        {At(2024, 10, 1, 8), At(2024, 9, 29)},  // Tuesday -> Sunday of the month before
        {At(2025, 1, 1, 0, 0, 1), At(2024, 12, 29)}, // Wednesday -> Sunday of the year before
        {At(2024, 3, 2, 12), At(2024, 2, 25)},  // across a leap February
        {At(2021, 1, 2, 23), At(2020, 12, 27)}, // Saturday
    };
    for (const auto& [date, start] : cases) {
        EXPECT_EQ(DateTimeExtension::StartOfWeek(date, Sunday), start) << DateTimeExtension::ToStorageText(date);
    }
    // Another first day works the same way.
    EXPECT_EQ(DateTimeExtension::StartOfWeek(At(2024, 3, 3, 10), Monday), At(2024, 2, 26));
}

TEST(DateTimeExtensionTest, MonthBounds) {
    EXPECT_EQ(DateTimeExtension::StartOfMonth(At(2024, 2, 29, 13)), At(2024, 2, 1));
    // The end of a month is its last whole second. A time such as 23:59:59.5 on the last day
    // therefore lies after this bound.
    EXPECT_EQ(DateTimeExtension::EndOfMonth(At(2024, 2, 10)), At(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(DateTimeExtension::EndOfMonth(At(2023, 2, 10)), At(2023, 2, 28, 23, 59, 59));
    EXPECT_EQ(DateTimeExtension::EndOfMonth(At(2024, 12, 31, 23, 59, 59)), At(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTimeExtension::DaysInMonth(At(2024, 2, 1)), 29);
    // The Thai year runs 543 ahead: 2026 + 543 = 2569.
    EXPECT_EQ(DateTimeExtension::ThaiYear(At(2026, 3, 7)), 2569);
}

TEST(DateTimeExtensionTest, StoredTextRoundTripsAndIgnoresTheProcessLocale) {
    // Whatever the device's region, the text written is the same and reads back.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that the returned pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "C.UTF-8");
    // The year comes to 2026, and the stored text must carry that one and not the Thai 2569.
    DateTime value = At(2569 - 543, 3, 7, 9, 5, 3) + std::chrono::microseconds(250000);
    std::string text = DateTimeExtension::ToStorageText(value);
    std::setlocale(LC_ALL, saved.c_str());
    // A fraction is written with six digits, and a whole second is written without one, as the
    // 2024 value below shows.
    EXPECT_EQ(text, "2026-03-07T09:05:03.250000");
    EXPECT_EQ(DateTimeExtension::ParseStorageText(text), value);
    EXPECT_EQ(DateTimeExtension::ToStorageText(At(2024, 1, 2, 3, 4, 5)), "2024-01-02T03:04:05");
    // A default value is still a value: it reads back as itself and not as absent.
    EXPECT_EQ(DateTimeExtension::ParseStorageText(DateTimeExtension::ToStorageText(DateTime{})), DateTime{});
}

TEST(DateTimeExtensionTest, ReadingIsTolerantAndUnreadableTextIsAbsent) {
    DeviceClock::SetUtcOffset(DeviceClock::FixedOffset(std::chrono::hours(7)));
    // Text without a zone is local time as it stands. With a zone it is moved: 18:00+02:00 is
    // 16:00 UTC, which is 23:00 at UTC+7. Digits past the microsecond are cut and not rounded, so
    // .1234567 gives 123456.
    const std::pair<const char*, DateTime> readable[] = {
        {"2024-03-09 23:00:00", At(2024, 3, 9, 23)},
        {"2024-03-09T23:00", At(2024, 3, 9, 23)},
        {"2024-03-09", At(2024, 3, 9)},
        {" 2024-03-09T23:00:00.5 ", At(2024, 3, 9, 23) + std::chrono::milliseconds(500)},
        {"2024-03-09T23:00:00.1234567", At(2024, 3, 9, 23) + std::chrono::microseconds(123456)},
        {"2024-03-09T16:00:00Z", At(2024, 3, 9, 23)},       // a moment in UTC, shown on the local clock
        {"2024-03-09T18:00:00+02:00", At(2024, 3, 9, 23)},
    };
    for (const auto& [text, expected] : readable) {
        EXPECT_EQ(DateTimeExtension::ParseStorageText(text), expected) << text;
    }
    // Tolerance ends here: the day must exist, the hour stays below 24, month and day need two
    // digits, nothing may follow the time, and a fraction of forty digits is refused although
    // seven are accepted.
    for (const char* text : {"", "garbage", "3/9/2024 11:00:00 PM", "9/3/2567 23:00:00", "2024-02-30T10:00:00",
                             "2024-03-09T24:00:00", "2024-03-09T23:00:00junk", "2024-3-9", "2024-03-09T23:00:00+99:00",
                             "2024-03-09T23:00:00.1234567890123456789012345678901234567890"}) {
        // Bad text comes back as nullopt and not as an exception, so callers test the result.
        EXPECT_EQ(DateTimeExtension::ParseStorageText(text), std::nullopt) << text;
    }
    DeviceClock::SetUtcOffset({});
}
