/*
 * Opens the picker and takes a named shot of each of its day, month and year views, letting time
 * pass before each one.
 */
#include "DatePickerFixture.h"

#include "tests/platform/render/ShotsFixture.h"

namespace {

// The picker's three views for a person to look at.
using DatePickerShotsTest = ShotsFixture<DatePickerFixture>;

TEST_F(DatePickerShotsTest, DayMonthAndYearViews) {
    auto& picker = Build();
    picker.ShowCalendarAtDateTime(D(2026, 3, 7), nullptr);
    Seconds(0.4);
    Shot("date_picker_day");
    Tap(*picker.monthButton.Get());
    Seconds(0.1);
    Shot("date_picker_month");
    // Back to the grid first, so that the year page is opened from there and not from the month
    // page.
    picker.panelState.SetValue(CalendarState::day);
    Tap(*picker.yearButton.Get());
    EXPECT_EQ(picker.panelState.Value(), CalendarState::year);
    Seconds(0.1);
    Shot("date_picker_year");
}

} // namespace
