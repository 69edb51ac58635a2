/*
 * Supplies the month-specific parts of a page cell: the click callback, the label and the test for
 * the shown month.
 */
#include "foundation/calendar/CalendarMonthItem.h"

#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/DateService.h"
#include "foundation/dates/DateTimeExtension.h"

namespace foundation {

void CalendarMonthItem::Init(CalendarController& controller) {
    Bind(controller, [](CalendarController& owner, DateTime date) { owner.OnMonthItemClick(date); });
}

void CalendarMonthItem::SetData(DateTime date) {
    const auto ymd = DateTimeExtension::DateOf(date);
    // The month goes in as a number without a leading zero, such as "5".
    Show(date, DateService().GetThaiMonthAbbreviations(std::to_string(unsigned(ymd.month()))), [ymd](DateTime shown) {
        const auto at = DateTimeExtension::DateOf(shown);
        // Both parts must match, otherwise May 2023 would be marked while May 2024 is shown.
        return ymd.month() == at.month() && ymd.year() == at.year();
    });
}

} // namespace foundation
