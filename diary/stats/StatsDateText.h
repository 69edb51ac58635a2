#pragma once

#include "foundation/dates/DateTime.h"

#include <string>

namespace diary {

// The statistics' headers and cell dates, in the Thai Buddhist calendar ("yy" = the last two
// digits of the Buddhist-era year).
namespace StatsDateText {
// "01 ก.พ. 67"
std::string Day(foundation::DateTime date);
// "05 ม.ค." (no year)
std::string DayAndMonth(foundation::DateTime date);
// "28 - 03 ก.พ. 67": the week's Sunday and Saturday, month and year of date itself.
std::string Week(foundation::DateTime date);
// "กุมภาพันธ์ 67"
std::string Month(foundation::DateTime date);
// "9:05"
std::string Time(foundation::DateTime date);
// "05 ม.ค. 67, 9:05"
std::string DayAndTime(foundation::DateTime date);
} // namespace StatsDateText

} // namespace diary
