/*
 * Builds Thai date labels from culture-formatted parts and month names that DateService looks up
 * by number. Longer labels reuse shorter ones: DayAndTime calls Day, which calls DayAndMonth.
 */
#include "diary/stats/StatsDateText.h"

#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DateService.h"
#include "foundation/dates/DateTimeExtension.h"

#include <chrono>

namespace diary::StatsDateText {

using foundation::CultureDateFormat;
using foundation::DateTime;
using foundation::DateTimeExtension;

namespace {
// The lookup key has no leading zero: March is "3".
std::string MonthNumber(DateTime date) {
    return std::to_string(unsigned(DateTimeExtension::DateOf(date).month()));
}
std::string Abbreviation(DateTime date) {
    return foundation::DateService{}.GetThaiMonthAbbreviations(MonthNumber(date));
}
std::string Format(DateTime date, const char* pattern) {
    return CultureDateFormat::ThaiCulture().Format(date, pattern);
}
} // namespace

std::string DayAndMonth(DateTime date) {
    return Format(date, "dd") + " " + Abbreviation(date);
}

std::string Day(DateTime date) {
    return DayAndMonth(date) + " " + Format(date, "yy");
}

// Month and year come from the given date, not from the ends of the week. For Wednesday the 2nd
// after a month of 31 days, the range reads "30 - 05", followed by the Wednesday's month.
std::string Week(DateTime date) {
    const DateTime sunday = DateTimeExtension::StartOfWeek(date, std::chrono::Sunday);
    const DateTime saturday = sunday + std::chrono::days(6);
    return Format(sunday, "dd") + " - " + Format(saturday, "dd") + " " + Abbreviation(date) + " " +
           Format(date, "yy");
}

std::string Month(DateTime date) {
    return foundation::DateService{}.GetThaiMonth(MonthNumber(date)) + " " + Format(date, "yy");
}

std::string Time(DateTime date) {
    return Format(date, "H:mm");
}

std::string DayAndTime(DateTime date) {
    return Day(date) + ", " + Time(date);
}

} // namespace diary::StatsDateText
