/*
 * Drives the picker's day grid through GoToDateTime, the month steps and taps, then reads back
 * cell labels, cell dates and the selection mark. DateTimes are Gregorian while the labels show
 * Buddhist-era years, 543 ahead, so 2026 reads 2569. Unless a test calls SetNow, today is 15 March
 * 2026, and later days cannot be picked. Opening and closing take time, so the tests let
 * Seconds(0.4) pass before they rely on either.
 */
#include "DatePickerFixture.h"

#include <vector>

namespace {

class DatePickerDayTest : public DatePickerFixture {};

TEST_F(DatePickerDayTest, GridPlacesTheMonthFromItsWeekday) {
    struct Case {
        DateTime month;
        int firstCell;
        int dayCount;
    };
    // Feb 2026 starts on a Sunday (28 days), Feb 2024 on a Thursday (29), March 2025 on a
    // Saturday (31, ending in cell 36), March 2026 on a Sunday (31).
    const std::vector<Case> cases = {
        {D(2026, 2, 10), 0, 28}, {D(2024, 2, 10), 4, 29}, {D(2025, 3, 10), 6, 31}, {D(2026, 3, 10), 0, 31}};
    auto& picker = Build();
    for (const auto& c : cases) {
        picker.GoToDateTime(c.month);
        for (int i = 0; i < CalendarController::DATE_CELL_COUNT; ++i) {
            // Columns start on Sunday. With firstCell 4 (February 2024), cell 3 gives day 0 and is
            // blank, cell 4 gives 1 and cell 32 gives 29.
            int day = i - c.firstCell + 1;
            bool inMonth = day >= 1 && day <= c.dayCount;
            EXPECT_EQ(Day(picker, i).label->GetText(), inMonth ? std::to_string(day) : "") << "cell " << i;
            // Only blank cells are checked here: March 2026 also has disabled cells inside the
            // month, for the days after today.
            if (!inMonth) {
                EXPECT_FALSE(Day(picker, i).button->Interactable()) << "cell " << i;
            }
        }
        if (c.dayCount == 29) {
            EXPECT_EQ(Day(picker, 32).Date, D(2024, 2, 29));
        }
    }
}

TEST_F(DatePickerDayTest, OpensOnTodayWithLaterDaysDimmedAndNoNextMonth) {
    auto& picker = Build();
    // Six rows of seven. A 31-day month that starts on a Saturday runs to cell 36, past the 35
    // cells of five rows.
    ASSERT_EQ(picker.DateCells().size(), 42u);
    EXPECT_EQ(Day(picker, 0).GetSceneObject().Name(), "Item1");
    EXPECT_EQ(Label(picker._monthNumText), "มีนาคม");
    EXPECT_EQ(Label(picker._yearNumText), "2569");
    // March 2026 starts on a Sunday: the 15th is cell 14.
    EXPECT_EQ(MarkedDay(picker), 14);
    EXPECT_TRUE(Day(picker, 14).button->Interactable());
    EXPECT_FALSE(Day(picker, 15).button->Interactable());
    EXPECT_EQ(Day(picker, 15).label->GetColor(), Day(picker, 15).colorDeactive);
    EXPECT_FALSE(Pressable(picker.monthNextButton));
    // A direct call goes round the disabled button, so MonthNext itself has to refuse to leave the
    // current month.
    picker.MonthNext();
    EXPECT_EQ(Label(picker._monthNumText), "มีนาคม");
}

TEST_F(DatePickerDayTest, SelectionMarkFollowsTheWholeDateAcrossMonthsAndYears) {
    auto& picker = Build();
    picker.GoToDateTime(D(2025, 1, 7));
    EXPECT_EQ(Day(picker, 9).Date, D(2025, 1, 7)); // 1 January 2025 is a Wednesday
    EXPECT_EQ(MarkedDay(picker), 9);
    picker.MonthNext(); // February: the 7th there is not the selection
    EXPECT_EQ(MarkedDay(picker), -1);
    // Twelve steps from February 2025 reach February 2026, still before the present month. The
    // thirteen steps back then land on January 2025, where the 7th is marked again.
    for (int i = 0; i < 12; ++i) {
        picker.MonthNext();
    }
    EXPECT_EQ(Label(picker._monthNumText), "กุมภาพันธ์");
    EXPECT_EQ(Label(picker._yearNumText), "2569");
    EXPECT_EQ(MarkedDay(picker), -1);
    for (int i = 0; i < 13; ++i) {
        picker.MonthPrev();
    }
    EXPECT_EQ(Label(picker._yearNumText), "2568");
    EXPECT_EQ(MarkedDay(picker), 9);
    picker.MonthPrev(); // December 2024 crosses the year back
    EXPECT_EQ(Label(picker._monthNumText), "ธันวาคม");
    EXPECT_EQ(Label(picker._yearNumText), "2567");
    EXPECT_EQ(MarkedDay(picker), -1);
}

TEST_F(DatePickerDayTest, PickWritesThaiDateAfterTheCallbackAndCloses) {
    // With today on the 20th, the 19th can be picked and the 21st is still to come.
    SetNow(2026, 3, 20);
    auto& picker = Build();
    auto& field = Field();
    field.SetText("old");
    std::vector<std::string> seenByCallback;
    std::vector<DateTime> picked;
    // The field's text is recorded at the moment of the call, so "old" shows that the callback
    // runs before the field is written.
    picker.onSelectDate = [&](DateTime date) {
        picked.push_back(date);
        seenByCallback.push_back(field.GetText());
    };
    picker.ShowCalendarAtDateTime(D(2026, 3, 1), &field);
    Seconds(0.4);
    ASSERT_TRUE(picker.IsOpen());
    Tap(*Day(picker, 6).button.Get()); // 7 March 2026
    EXPECT_EQ(field.GetText(), "7/3/2569");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], D(2026, 3, 7));
    EXPECT_EQ(seenByCallback[0], "old");
    Seconds(0.4);
    EXPECT_FALSE(picker.IsOpen());

    // A later date is ignored and the picker stays open; no target keeps the earlier field.
    picker.ShowCalendar(nullptr);
    Seconds(0.4);
    picker.OnDateItemClick(D(2026, 3, 21));
    EXPECT_TRUE(picker.IsOpen());
    EXPECT_EQ(picked.size(), 1u);
    picker.OnDateItemClick(D(2026, 3, 19));
    EXPECT_EQ(field.GetText(), "19/3/2569");
}

TEST_F(DatePickerDayTest, TodayAndExitButtons) {
    auto& picker = Build();
    auto& field = Field();
    picker.ShowCalendarAtDateTime(D(2020, 5, 5), &field);
    Seconds(0.4);
    Tap(*picker.yearButton.Get());
    EXPECT_EQ(picker.panelState.Value(), CalendarState::year);
    Tap(*picker.exitButton.Get()); // from a page back to the grid
    EXPECT_EQ(picker.panelState.Value(), CalendarState::day);
    EXPECT_TRUE(picker.IsOpen());
    // The button picks today and does not just scroll to it: the field is written, the grid leaves
    // May 2020 and the picker closes.
    Tap(*picker.todayButton.Get());
    EXPECT_EQ(field.GetText(), "15/3/2569");
    EXPECT_EQ(Label(picker._yearNumText), "2569");
    Seconds(0.4);
    EXPECT_FALSE(picker.IsOpen());
    picker.SetTodayButton(false);
    EXPECT_FALSE(picker.todayButton->GetSceneObject().ActiveSelf());
}

TEST_F(DatePickerDayTest, GridStopsAtTheEarliestMonth) {
    auto& picker = Build();
    picker.GoToDateTime(D(1800, 2, 10));
    EXPECT_TRUE(Pressable(picker.monthPrevButton));
    picker.MonthPrev();
    EXPECT_EQ(Label(picker._yearNumText), "2343");
    EXPECT_EQ(Label(picker._monthNumText), "มกราคม");
    EXPECT_FALSE(Pressable(picker.monthPrevButton));
    picker.MonthPrev();
    // The second MonthPrev changed nothing: the date is still in January 1800 and has kept the
    // 10th from the start of the test.
    EXPECT_EQ(picker.GetDateTime(), D(1800, 1, 10));
    // Earlier dates are shown from the earliest month.
    picker.GoToDateTime(D(1500, 6, 1));
    // The whole date is clamped, not just the year: 1 June 1500 becomes 1 January 1800.
    EXPECT_EQ(picker.GetDateTime(), D(1800, 1, 1));
    EXPECT_EQ(Label(picker._yearNumText), "2343");
}

TEST_F(DatePickerDayTest, MonthNamesBothWays) {
    EXPECT_EQ(CalendarController::GetMonthsString(2), "กุมภาพันธ์");
    EXPECT_EQ(CalendarController::GetMonthsString(12), "ธันวาคม");
    // Month numbers outside 1 to 12 fall back to January, as does a missing name below. GetMonths
    // reads both full and short names.
    EXPECT_EQ(CalendarController::GetMonthsString(13), "มกราคม");
    EXPECT_EQ(CalendarController::GetMonthsString(0), "มกราคม");
    EXPECT_EQ(CalendarController::GetMonths(std::string("พฤศจิกายน")), 11);
    EXPECT_EQ(CalendarController::GetMonths(std::string("ม.ค.")), 1);
    EXPECT_EQ(CalendarController::GetMonths(std::nullopt), 1);
}

} // namespace
