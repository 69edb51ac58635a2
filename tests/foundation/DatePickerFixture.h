/*
 * Pins the app's clock and UTC offset to a fixed moment, then lets a test build a date picker on
 * the master canvas of the base fixture's scene. The base constructor has already loaded that
 * scene when the clock is set, and a test calls Build or Field afterwards. The static helpers
 * reach into the built controller by cell index and read what a cell shows.
 */
#pragma once

#include "UiSceneFixture.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/calendar/CalendarControllerBuilder.h"
#include "foundation/calendar/CalendarDateItem.h"
#include "foundation/calendar/CalendarMonthItem.h"
#include "foundation/calendar/CalendarYearItem.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <string>

// The date picker on the master canvas with "now" standing at a chosen local time (UTC+0).
class DatePickerFixture : public UiSceneFixture {
protected:
    using CalendarController = foundation::CalendarController;
    using CalendarState = foundation::CalendarState;
    using DateTime = foundation::DateTime;

    DatePickerFixture() { SetNow(2026, 3, 15); }
    // The clock and offset are set through static calls and would outlive the fixture, so both are
    // replaced with empty values before the next test runs.
    ~DatePickerFixture() override {
        foundation::DeviceClock::SetClock({});
        foundation::DeviceClock::SetUtcOffset({});
    }

    // With a zero offset, local time equals UTC, so the hour given is the hour the app sees. The
    // default is 10 o'clock, while D() defaults to midnight: SetNow(2026, 3, 15) and D(2026, 3,
    // 15) lie ten hours apart.
    static void SetNow(int year, unsigned month, unsigned day, int hour = 10) {
        using namespace std::chrono;
        foundation::DeviceClock::SetUtcOffset(foundation::DeviceClock::FixedOffset(seconds(0)));
        foundation::DeviceClock::SetClock(foundation::DeviceClock::FixedAt(
            sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) + hours(hour)));
    }
    static DateTime D(int year, unsigned month, unsigned day, int hour = 0) {
        return foundation::DateTimeExtension::MakeDateTime(year, month, day, hour);
    }

    CalendarController& Build(bool isMonthly = false) {
        return foundation::CalendarControllerBuilder::Build(MasterCanvas(), isMonthly);
    }
    platform::ui::InputField& Field() {
        auto& object = MasterCanvas().CreateChild("Field");
        return object.AddComponent<platform::ui::InputField>();
    }

    static foundation::CalendarDateItem& Day(CalendarController& c, int index) { return *c.DateCells().at(index).Get(); }
    static foundation::CalendarMonthItem& Month(CalendarController& c, int index) { return *c.MonthCells().at(index).Get(); }
    static foundation::CalendarYearItem& Year(CalendarController& c, int index) { return *c.YearCells().at(index).Get(); }
    static std::string Label(const platform::runtime::Handle<platform::ui::Text>& text) { return text->GetText(); }
    static bool Pressable(const platform::runtime::Handle<platform::ui::Button>& button) { return button->Interactable(); }
    // The index of the one marked day cell, or -1 (and a failure when more than one is marked).
    static int MarkedDay(CalendarController& c) {
        int marked = -1;
        // The loop goes on after a hit so that a second mark is noticed. With cells 6 and 9
        // marked, reaching 9 records a failure and 9 is returned.
        for (int i = 0; i < CalendarController::DATE_CELL_COUNT; ++i) {
            if (Day(c, i).IsMarked()) {
                EXPECT_EQ(marked, -1) << "two marked cells";
                marked = i;
            }
        }
        return marked;
    }
};
