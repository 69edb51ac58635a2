/*
 * Fills a year cell by giving Bind the click action and Show the date, the label and a same-year
 * test.
 */
#include "foundation/CalendarYearItem.h"

#include "foundation/CalendarController.h"
#include "foundation/CultureDateFormat.h"
#include "foundation/DateTimeExtension.h"

namespace foundation {

void CalendarYearItem::Init(CalendarController& controller) {
    thCultureInfo = &CultureDateFormat::ThaiCulture();
    Bind(controller, [](CalendarController& owner, DateTime date) { owner.OnYearItemClick(date); });
}

void CalendarYearItem::SetData(DateTime date) {
    const auto ymd = DateTimeExtension::DateOf(date);
    // Before Init has set thCultureInfo the label falls back to ThaiYear, for instance 2567 for
    // 2024.
    const std::string text =
        thCultureInfo ? thCultureInfo->Format(date, "yyyy") : std::to_string(DateTimeExtension::ThaiYear(date));
    Show(date, text, [ymd](DateTime shown) { return ymd.year() == DateTimeExtension::DateOf(shown).year(); });
}

} // namespace foundation
