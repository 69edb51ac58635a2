/*
 * Turns moments into local day numbers and day numbers back into the moment of local midnight.
 * Period boundaries are computed on whole days (back to Sunday, to the 1st, one day on) and
 * converted to a timestamp only at the end, so months of unequal length and days of 23 or 25 hours
 * need no special case. The only outside input is the offset function, which is asked for the
 * offset at a given moment.
 */
#include "backend/functions/LocalCalendar.h"

#include <ctime>

namespace backend::functions {

using platform::backend::Timestamp;

namespace {

constexpr std::int64_t DAY = 86400;

// Rounds towards minus infinity where plain division rounds towards zero: one second before 1970
// gives FloorDiv(-1, 86400) = -1, the day before, instead of 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the previous year, which puts the leap day
    // at the very end. March 1 then has doy 0 and January 1 has doy 306 whether or not the year is
    // a leap year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m) {
    // Moves day 0 from 1970-01-01 to 0000-03-01, where the 400-year cycles of 146097 days begin;
    // DaysFromCivil subtracts the same 719468.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

} // namespace

LocalCalendar::LocalCalendar(UtcOffset offsetValue)
    : offset(offsetValue ? std::move(offsetValue) : UtcOffset(&LocalCalendar::SystemOffset)) {}

std::int64_t LocalCalendar::SystemOffset(Timestamp moment) {
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(moment.Micros(), 1000000));
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local.tm_gmtoff;
}

std::int64_t LocalCalendar::DayNumber(Timestamp moment) const {
    // The offset is added before the division, so the day changes at local midnight: 18:00 UTC on
    // day 0 at +7 hours is 64800 + 25200 = 90000 seconds, which is day 1.
    return FloorDiv(FloorDiv(moment.Micros(), 1000000) + offset(moment), DAY);
}

Timestamp LocalCalendar::FromLocalDay(std::int64_t day, Timestamp near) const {
    // The offset of the boundary itself, so a zone change between then and now is honoured.
    std::int64_t guess = day * DAY - offset(near);
    // With -4 hours now and -5 at the boundary, the guess is 04:00 UTC; the offset looked up there
    // is -5, which corrects the result to 05:00 UTC.
    std::int64_t seconds = day * DAY - offset(Timestamp::FromMicros(guess * 1000000));
    return Timestamp::FromMicros(seconds * 1000000);
}

Timestamp LocalCalendar::StartOfDay(Timestamp now) const { return FromLocalDay(DayNumber(now), now); }

Timestamp LocalCalendar::StartOfWeek(Timestamp now) const { return FromLocalDay(SundayOf(DayNumber(now)), now); }

Timestamp LocalCalendar::StartOfMonth(Timestamp now) const { return FromLocalDay(FirstOfMonth(DayNumber(now), 0), now); }

std::int64_t LocalCalendar::SundayOf(std::int64_t day) {
    // The second "+ 7) % 7" keeps days before 1970 in range: day -5 gives -1, then 6, a Saturday.
    std::int64_t weekday = ((day + 4) % 7 + 7) % 7;   // 1970-01-01 was a Thursday; Sunday is 0
    return day - weekday;
}

std::int64_t LocalCalendar::FirstOfMonth(std::int64_t day, int monthsLater) {
    std::int64_t year = 0;
    unsigned month = 0;
    CivilFromDays(day, year, month);
    // Counting months from year 0 carries over the year end: December 2024 plus one is 24300,
    // which splits into year 2025 and remainder 0, January.
    std::int64_t index = year * 12 + (month - 1) + monthsLater;
    return DaysFromCivil(FloorDiv(index, 12), static_cast<unsigned>(index - FloorDiv(index, 12) * 12) + 1, 1);
}

std::optional<Timestamp> LocalCalendar::PeriodStart(const std::string& period, Timestamp now) const {
    if (period == "daily") return StartOfDay(now);
    if (period == "weekly") return StartOfWeek(now);
    if (period == "monthly") return StartOfMonth(now);
    return std::nullopt;
}

std::optional<Timestamp> LocalCalendar::PeriodEnd(const std::string& period, Timestamp now) const {
    const std::int64_t day = DayNumber(now);
    if (period == "daily") return FromLocalDay(day + 1, now);
    if (period == "weekly") return FromLocalDay(SundayOf(day) + 7, now);
    if (period == "monthly") return FromLocalDay(FirstOfMonth(day, 1), now);
    return std::nullopt;
}

} // namespace backend::functions
