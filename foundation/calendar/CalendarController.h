#pragma once

#include "foundation/calendar/CalendarState.h"
#include "foundation/dates/DateTime.h"
#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/ReactiveProperty.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class InputField;
class Text;
class UIView;
}

namespace foundation {

class CalendarDateItem;
class CalendarMonthItem;
class CalendarYearItem;
class CultureDateFormat;

// The Thai date picker: a day grid of one month (42 cells, weeks from Sunday), a month page and
// a year page of 12 cells each; years in the Buddhist era. Nothing after now can be picked, and
// nothing before 1 January of EARLIEST_YEAR is offered. A pick is written "d/M/yyyy" (Thai year)
// into the target field and handed to onSelectDate.
class CalendarController : public platform::runtime::Component {
public:
    static constexpr int DATE_CELL_COUNT = 42;
    static constexpr int MONTH_CELL_COUNT = 12;
    static constexpr int YEAR_CELL_COUNT = 12;
    // The first Gregorian year the pages and the grid go back to; it starts a year page.
    static constexpr int EARLIEST_YEAR = 1800;
    static constexpr const char* DATE_ITEM_NAME = "Item";
    static constexpr const char* YEAR_ITEM_NAME = "yearItem";
    static constexpr const char* MONTH_ITEM_NAME = "monthItem";

    void ShowCalendarAtDateTime(DateTime dateTime, platform::ui::InputField* target);
    // A null target keeps the earlier one.
    void ShowCalendar(platform::ui::InputField* target);
    void SetTodayButton(bool shown);
    // Shows dateTime's month with dateTime selected, without showing the picker.
    void GoToDateTime(DateTime dateTime);
    void MonthPrev();
    void MonthNext();
    void Close();

    void CreateCalendar();
    void CreateMonthTable();
    void CreateYearTable();
    void YearPrev();
    void YearNext();
    void UpdateSelectMonthButton();
    void UpdateSelectYearButton();
    void OnDateItemClick(DateTime date);
    void OnMonthItemClick(DateTime date);
    void OnYearItemClick(DateTime date);

    // The full Thai month name; "มกราคม" outside 2 to 12.
    static std::string GetMonthsString(int month);
    // The number of a full Thai month name; anything else gives 1.
    static int GetMonths(const std::optional<std::string>& name);
    // The largest multiple of 12 not above year.
    static int PageStart(int year);

    DateTime GetDateTime() const { return _dateTime; }
    DateTime GetSelectedTime() const { return selectedTime; }
    DateTime GetMonthDateTime() const { return monthDateTime; }
    DateTime GetYearDateTime() const { return yearDateTime; }
    int GetStartYearOfSetYearOnNow() const { return startYearOfSetYearOnNow; }
    platform::ui::InputField* GetTarget() const { return _target.Get(); }
    const std::vector<platform::runtime::Handle<CalendarDateItem>>& DateCells() const { return dateCells; }
    const std::vector<platform::runtime::Handle<CalendarMonthItem>>& MonthCells() const { return monthCells; }
    const std::vector<platform::runtime::Handle<CalendarYearItem>>& YearCells() const { return yearCells; }
    bool IsOpen() const;

    platform::rx::ReactiveProperty<CalendarState> panelState{CalendarState::day};
    std::function<void(DateTime)> onSelectDate;

    // Scene settings. The builder sets them while the object is inactive; the cells are made
    // when the component is first enabled.
    bool isMonthly = false;
    // The category the cells' buttons are registered under (their names are the cells' names).
    std::string cellButtonCategory = "Calendar";
    platform::runtime::Handle<platform::ui::Text> _yearNumText;
    platform::runtime::Handle<platform::ui::Text> _monthNumText;
    platform::runtime::Handle<platform::ui::Text> yearNumYearPanelText;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    platform::runtime::Handle<platform::ui::Button> backButton;
    platform::runtime::Handle<platform::ui::Button> yearButton;
    platform::runtime::Handle<platform::ui::Button> monthButton;
    platform::runtime::Handle<platform::ui::Button> exitButton;
    platform::runtime::Handle<platform::ui::Button> dismissButton;
    platform::runtime::Handle<platform::ui::Button> todayButton;
    // The day grid's arrows (bound to MonthPrev / MonthNext).
    platform::runtime::Handle<platform::ui::Button> monthPrevButton;
    platform::runtime::Handle<platform::ui::Button> monthNextButton;
    platform::runtime::Handle<platform::ui::UIView> calendarPanel;
    platform::runtime::Handle<platform::ui::UIView> backgroundPanel;
    platform::runtime::Handle<platform::runtime::SceneObject> dayPanel;
    platform::runtime::Handle<platform::runtime::SceneObject> yearPanel;
    platform::runtime::Handle<platform::runtime::SceneObject> monthPanel;
    platform::runtime::Handle<platform::runtime::SceneObject> yearSelecter;
    platform::runtime::Handle<platform::runtime::SceneObject> dateDetail;
    ResourceTemplate<CalendarDateItem> dateCell;
    ResourceTemplate<CalendarYearItem> yearCell;
    ResourceTemplate<CalendarMonthItem> monthCell;

protected:
    void OnEnable() override;

private:
    // Runs once: cells, culture, buttons and the view subscription.
    void Initialise();
    void OnPanelState(CalendarState state);
    void SetSelectorTitle(const std::string& text);
    // Lays the cells out on the panel's rect in rows of columns.
    static void ArrangeCells(platform::runtime::SceneObject& panel, const std::vector<platform::runtime::SceneObject*>& cells,
                             int columns);

    bool initialised = false;
    const CultureDateFormat* thCultureInfo = nullptr;
    std::vector<platform::runtime::Handle<CalendarDateItem>> dateCells;
    std::vector<platform::runtime::Handle<CalendarYearItem>> yearCells;
    std::vector<platform::runtime::Handle<CalendarMonthItem>> monthCells;
    DateTime _dateTime{};
    DateTime selectedTime{};
    DateTime monthDateTime{};
    DateTime yearDateTime{};
    platform::runtime::Handle<platform::ui::InputField> _target;
    int startYearOfSetYearOnNow = 0;
};

} // namespace foundation
