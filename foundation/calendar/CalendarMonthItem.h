#pragma once

#include "foundation/calendar/CalendarPageItem.h"

namespace foundation {

// One month of the picker's month page (the first day of that month).
class CalendarMonthItem : public CalendarPageItem {
public:
    // Keeps the controller and makes the button pick this cell's month.
    void Init(CalendarController& controller);
    // The Thai abbreviation; dimmed and unpressable after now; marked when it is the shown month.
    void SetData(DateTime date);
};

} // namespace foundation
