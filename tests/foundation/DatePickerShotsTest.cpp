/*
 * Opens the picker on a fixed date, moves it through its day, month and year views by taps, and
 * saves a picture of each after letting virtual time pass.
 */
#include "DatePickerFixture.h"

#include "platform/render/SceneRenderer.h"

#include <filesystem>

namespace {

// The picker's three views for a person to look at: shots/<name>.png under the working folder.
class DatePickerShotsTest : public DatePickerFixture {
protected:
    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        std::string error;
        std::string path = "shots/" + name + ".png";
        // A failed ASSERT leaves only this helper, so the test goes on to its next view.
        ASSERT_TRUE(renderer.Snapshot(runtime, path, 720, 1280, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    platform::render::SceneRenderer renderer;
};

TEST_F(DatePickerShotsTest, DayMonthAndYearViews) {
    auto& picker = Build();
    picker.ShowCalendarAtDateTime(D(2026, 3, 7), nullptr);
    Seconds(0.4);
    Shot("date_picker_day");
    Tap(*picker.monthButton.Get());
    Seconds(0.1);
    Shot("date_picker_month");
    // Puts the panel back to days, so the year view is opened from there and not from the months.
    picker.panelState.SetValue(CalendarState::day);
    Tap(*picker.yearButton.Get());
    EXPECT_EQ(picker.panelState.Value(), CalendarState::year);
    Seconds(0.1);
    Shot("date_picker_year");
}

} // namespace
