/*
 * Supplies the year-specific parts of a page cell, with a Thai label over a Gregorian date.
 */
#include "foundation/calendar/CalendarYearItem.h"

#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DateTimeExtension.h"

namespace foundation {

void CalendarYearItem::Init(CalendarController& controller) {
    thCultureInfo = &CultureDateFormat::ThaiCulture();
    Bind(controller, [](CalendarController& owner, DateTime date) { owner.OnYearItemClick(date); });
}

void CalendarYearItem::SetData(DateTime date) {
    const auto ymd = DateTimeExtension::DateOf(date);
    // Before Init there is no culture, so the year is computed instead; 2024 gives 2567.
    const std::string text =
        thCultureInfo ? thCultureInfo->Format(date, "yyyy") : std::to_string(DateTimeExtension::ThaiYear(date));
    // Both sides are Gregorian years, so the label's era plays no part in the match.
    Show(date, text, [ymd](DateTime shown) { return ymd.year() == DateTimeExtension::DateOf(shown).year(); });
}

} // namespace foundation
