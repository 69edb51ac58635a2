/*
 * Covers the picker's month and year pages, opened mostly by setting panelState. YearPrev and
 * YearNext move by a dozen years on the year page and by one on the month page, and both pages
 * write their caption to yearNumYearPanelText. Clicking an item changes the shown date and goes
 * back to the day grid, except in monthly mode, where a month click is itself the pick and closes
 * the picker. Captions are Buddhist-era years, 543 ahead of the DateTimes compared.
 */
#include "DatePickerFixture.h"

namespace {

class DatePickerPageTest : public DatePickerFixture {};

TEST_F(DatePickerPageTest, YearPageIsAWholeDozenWithNextOnlyTowardsThePresent) {
    auto& picker = Build();
    EXPECT_EQ(picker.GetStartYearOfSetYearOnNow(), 2568);
    // Dozens are counted from 1800, not from the shown year: 1800 + 18 * 12 = 2016, so 2026 and
    // 2024 share the page 2016 - 2027.
    for (int shown : {2026, 2024}) {
        picker.GoToDateTime(D(shown, 3, 1));
        picker.panelState.SetValue(CalendarState::year);
        EXPECT_EQ(Label(picker.yearNumYearPanelText), "2559 - 2570") << shown;
        EXPECT_EQ(Year(picker, 0).label->GetText(), "2559");
        EXPECT_EQ(Year(picker, 11).label->GetText(), "2570");
        EXPECT_TRUE(Year(picker, 10).button->Interactable());
        EXPECT_FALSE(Year(picker, 11).button->Interactable()); // 2027 is still to come
        // The page holding the present is the last one: the next would be all future years.
        EXPECT_FALSE(Pressable(picker.nextButton)) << shown;
        EXPECT_TRUE(Pressable(picker.backButton));
        // Cell 0 is 2016, so 2026 is marked at cell 10 and 2024 at cell 8.
        int marked = shown - 2016;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(Year(picker, i).IsMarked(), i == marked) << shown << " cell " << i;
        }
        picker.panelState.SetValue(CalendarState::day);
    }
    picker.panelState.SetValue(CalendarState::year);
    // YearNext is called past its disabled button and must leave the page where it is.
    picker.YearNext();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2559 - 2570");
    picker.YearPrev();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2547 - 2558");
    EXPECT_TRUE(Pressable(picker.nextButton));
    // Year cells carry today's month and day, 15 March here, and not those of the shown date,
    // which is 1 March 2024.
    EXPECT_EQ(Year(picker, 0).Date, D(2004, 3, 15));
    picker.YearNext();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2559 - 2570");
}

TEST_F(DatePickerPageTest, YearPageBackStopsAtTheEarliestDozen) {
    auto& picker = Build();
    picker.GoToDateTime(D(1830, 7, 1));
    picker.panelState.SetValue(CalendarState::year);
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2367 - 2378"); // 1824 - 1835
    // From 1824 the two steps go to 1812 and 1800; the third call below is refused.
    picker.YearPrev();
    picker.YearPrev();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2343 - 2354"); // 1800 - 1811
    EXPECT_FALSE(Pressable(picker.backButton));
    picker.YearPrev();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2343 - 2354");
    EXPECT_EQ(Year(picker, 0).Date, D(1800, 3, 15));
    // Only the year is taken from the clicked cell. Its date is 15 March 1800, yet the shown date
    // keeps its own 1 July.
    picker.OnYearItemClick(Year(picker, 0).Date);
    EXPECT_EQ(picker.GetDateTime(), D(1800, 7, 1));
    EXPECT_EQ(picker.panelState.Value(), CalendarState::day);
}

TEST_F(DatePickerPageTest, MonthPageAcrossYearsAndAtTheEarliestYear) {
    auto& picker = Build();
    picker.ShowCalendar(nullptr);
    Seconds(0.4);
    picker.panelState.SetValue(CalendarState::month);
    EXPECT_FALSE(picker.dayPanel->ActiveInHierarchy());
    EXPECT_FALSE(picker.dateDetail->ActiveSelf());
    EXPECT_TRUE(picker.monthPanel->ActiveInHierarchy());
    EXPECT_TRUE(picker.yearSelecter->ActiveInHierarchy());
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2569");
    EXPECT_EQ(Month(picker, 0).label->GetText(), "ม.ค.");
    EXPECT_EQ(Month(picker, 11).label->GetText(), "ธ.ค.");
    // Cell i is month i + 1, so cell 2 is the present March and cell 3 is April, which is still to
    // come.
    EXPECT_TRUE(Month(picker, 2).button->Interactable());
    EXPECT_FALSE(Month(picker, 3).button->Interactable());
    EXPECT_TRUE(Month(picker, 2).IsMarked());
    EXPECT_FALSE(Pressable(picker.nextButton));
    picker.YearNext();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2569");
    // In 2025 all months are past, so even December can be pressed, and the way forward to 2026
    // opens again.
    picker.YearPrev();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2568");
    EXPECT_TRUE(Pressable(picker.nextButton));
    EXPECT_TRUE(Month(picker, 11).button->Interactable());
    // The mark is the shown month of the shown year only.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(Month(picker, i).IsMarked()) << i;
    }
    Tap(*Month(picker, 9).button.Get()); // October 2025
    EXPECT_EQ(picker.panelState.Value(), CalendarState::day);
    EXPECT_EQ(Label(picker._monthNumText), "ตุลาคม");
    EXPECT_EQ(Label(picker._yearNumText), "2568");

    // One step from 1801 reaches 1800, the earliest year; the second YearPrev must not go below
    // it.
    picker.GoToDateTime(D(1801, 5, 5));
    picker.panelState.SetValue(CalendarState::month);
    picker.YearPrev();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2343");
    EXPECT_FALSE(Pressable(picker.backButton));
    picker.YearPrev();
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2343");
}

TEST_F(DatePickerPageTest, TwentyNinthOfFebruary) {
    SetNow(2024, 2, 29);
    auto& picker = Build();
    // 1 February 2024 is a Thursday in cell 4, so the 29th is in cell 4 + 28 = 32.
    EXPECT_EQ(MarkedDay(picker), 32);
    picker.panelState.SetValue(CalendarState::year);
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2559 - 2570");
    EXPECT_EQ(Year(picker, 0).Date, D(2016, 2, 29)); // leap
    EXPECT_EQ(Year(picker, 1).Date, D(2017, 2, 28));
    EXPECT_EQ(Year(picker, 8).Date, D(2024, 2, 29));
    EXPECT_FALSE(Year(picker, 9).button->Interactable());
    // The shown 29 February moves to the 28th in a common year, and back in a leap year.
    picker.OnYearItemClick(Year(picker, 7).Date);
    // The time of day, hour 10 here, survives the change of year along with the month.
    EXPECT_EQ(picker.GetDateTime(), D(2023, 2, 28, 10));
    EXPECT_EQ(Label(picker._yearNumText), "2566");
    EXPECT_EQ(MarkedDay(picker), -1); // 29 February 2024 is not in February 2023
    picker.GoToDateTime(D(2024, 2, 29));
    picker.panelState.SetValue(CalendarState::year);
    picker.YearPrev(); // 2012: also leap
    EXPECT_EQ(picker.GetYearDateTime(), D(2012, 2, 29));
    picker.YearPrev();
    // Steps of twelve years from 2024 meet only leap years here; 2000 is one because it divides by
    // 400.
    EXPECT_EQ(picker.GetYearDateTime(), D(2000, 2, 29));
    picker.panelState.SetValue(CalendarState::day);

    // A month pick keeps the day where the month has it, else its last day.
    picker.GoToDateTime(D(2023, 1, 31));
    picker.panelState.SetValue(CalendarState::month);
    picker.OnMonthItemClick(Month(picker, 1).Date);
    EXPECT_EQ(picker.GetDateTime(), D(2023, 2, 28));
    picker.GoToDateTime(D(2020, 3, 31));
    picker.panelState.SetValue(CalendarState::month);
    picker.OnMonthItemClick(Month(picker, 1).Date);
    EXPECT_EQ(picker.GetDateTime(), D(2020, 2, 29));
    // Saturday is cell 6, so the 29th is in cell 6 + 28 = 34.
    EXPECT_EQ(Day(picker, 34).label->GetText(), "29"); // 1 February 2020 is a Saturday
}

TEST_F(DatePickerPageTest, MonthlyModePicksTheFirstOfTheMonth) {
    auto& picker = Build(true);
    auto& field = Field();
    std::vector<DateTime> picked;
    picker.onSelectDate = [&](DateTime date) { picked.push_back(date); };
    picker.ShowCalendar(&field);
    EXPECT_EQ(picker.panelState.Value(), CalendarState::month);
    Seconds(0.4);
    // This goes from 2026 to 2025, so the tap on cell 1 picks 1 February 2025, written as
    // 1/2/2568.
    picker.YearPrev();
    Tap(*Month(picker, 1).button.Get());
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], D(2025, 2, 1));
    EXPECT_EQ(field.GetText(), "1/2/2568");
    EXPECT_EQ(Label(picker._monthNumText), "กุมภาพันธ์");
    EXPECT_EQ(picker.panelState.Value(), CalendarState::month);
    Seconds(0.4);
    EXPECT_FALSE(picker.IsOpen());
    // Opening again shows the month page again, notified afresh.
    picker.ShowCalendar(nullptr);
    // The picker reopens on the year of the last pick, 2025, and not on the present one.
    EXPECT_EQ(Label(picker.yearNumYearPanelText), "2568");
    // In monthly mode the month page is the picker's main view, so exit closes the picker instead
    // of going back to the day grid.
    Tap(*picker.exitButton.Get());
    Seconds(0.4);
    EXPECT_FALSE(picker.IsOpen());
}

} // namespace
