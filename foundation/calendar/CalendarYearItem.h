#pragma once

#include "foundation/calendar/CalendarPageItem.h"

namespace foundation {

class CultureDateFormat;

// One year of the picker's year page, labelled in the Buddhist era.
class CalendarYearItem : public CalendarPageItem {
public:
    // Keeps the controller and the "th-TH" culture, and makes the button pick this cell's year.
    void Init(CalendarController& controller);
    // The Thai year; dimmed and unpressable after now; marked when it is the shown year.
    void SetData(DateTime date);

private:
    const CultureDateFormat* thCultureInfo = nullptr;
};

} // namespace foundation
