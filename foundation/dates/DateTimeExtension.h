#pragma once

#include "foundation/dates/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Calendar arithmetic on local dates and the invariant text form of a stored date.
class DateTimeExtension {
public:
    // Midnight of the last day on or before dt that falls on startOfWeek:
    // dt - ((weekday(dt) - startOfWeek + 7) mod 7) days, cut to its date. Callers pass Sunday.
    static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);

    static DateTime StartOfDay(DateTime dt);   // the date at 00:00:00
    static DateTime StartOfMonth(DateTime dt); // the 1st of dt's month at 00:00:00
    // One second before the 1st of the next month: 23:59:59 on the month's last day.
    static DateTime EndOfMonth(DateTime dt);
    static DayOfWeek DayOfWeekOf(DateTime dt);
    static std::chrono::year_month_day DateOf(DateTime dt);
    static bool IsSameDate(DateTime a, DateTime b);
    static int DaysInMonth(DateTime dt);
    // The year of the Thai Buddhist calendar: Gregorian year + 543.
    static int ThaiYear(DateTime dt);
    static DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

    // Dates kept as text (preferences) use one form whatever the device's region settings:
    // "yyyy-MM-ddTHH:mm:ss" plus ".ffffff" when there is a fraction, local wall-clock time.
    static std::string ToStorageText(DateTime dt);
    // Reads that form and its near relatives ('T' or a space, any fraction, a trailing "Z" or
    // "+hh:mm" offset converted to local time); nullopt for anything it cannot read.
    static std::optional<DateTime> ParseStorageText(std::string_view text);
};

} // namespace foundation
