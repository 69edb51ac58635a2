/*
 * Reads the fixed-width time text by position, checks its fields, and subtracts the zone's offset
 * to get the moment. A text of another shape, with a field out of range or near an offset change
 * is handed to LocalDatabase::ParseDateTime instead.
 */
#include "diary/entries/DiaryStoredTime.h"

#include "foundation/database/LocalDatabase.h"
#include "foundation/dates/DeviceClock.h"

#include <chrono>
#include <string>

namespace diary {

namespace {

constexpr size_t LENGTH = 26; // "2024-06-15 08:30:00.000000"

// Does no bounds check itself: the caller's size test must come first. Signs and blanks are
// refused, so value is never negative.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Needs a month from 1 to 12; the caller tests the month before the day for this reason.
int DaysIn(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

} // namespace

foundation::DbDateTime ReadStoredTime(std::string_view text) {
    using namespace std::chrono;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
    bool shaped = text.size() == LENGTH && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
                  text[16] == ':' && text[19] == '.' && Digits(text, 0, 4, year) && Digits(text, 5, 2, month) &&
                  Digits(text, 8, 2, day) && Digits(text, 11, 2, hour) && Digits(text, 14, 2, minute) &&
                  Digits(text, 17, 2, second) && Digits(text, 20, 6, micros);
    // Out-of-range fields are normalised by mktime; that reading stays the parser's.
    if (!shaped || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return foundation::LocalDatabase::ParseDateTime(std::string(text));
    }
    // The wall time is first counted as if it were universal time; the offset is taken off at the
    // end.
    sys_seconds wall = sys_days(year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                               std::chrono::day(static_cast<unsigned>(day)))) +
                       hours(hour) + minutes(minute) + seconds(second);
    // The zone's offset is the same a day either side: no change to place the wall time in.
    seconds before = foundation::DeviceClock::SystemOffset(wall - days(1));
    seconds after = foundation::DeviceClock::SystemOffset(wall + days(1));
    if (before != after) return foundation::LocalDatabase::ParseDateTime(std::string(text));
    // With an offset of seven hours, 08:30 on the wall becomes 01:30 universal. The microseconds
    // are added last because wall holds whole seconds.
    return time_point_cast<foundation::DbDateTime::duration>(wall - before) + microseconds(micros);
}

} // namespace diary
