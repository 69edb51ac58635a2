/*
 * Runs the picker as a small state machine around panelState. Initialise builds the cells once and
 * wires the buttons; a change of panelState reaches OnPanelState, which switches the panels and
 * refills the page to be shown. _dateTime is the date whose month the grid shows, while
 * monthDateTime and yearDateTime are working copies that the arrows move, so browsing changes
 * nothing until a cell is clicked. A picked date ends in OnDateItemClick, which reports it and
 * closes the picker. Most scene handles are checked before use, so a layout may leave them unset.
 */
#include "foundation/calendar/CalendarController.h"

#include "foundation/calendar/CalendarDateItem.h"
#include "foundation/calendar/CalendarMonthItem.h"
#include "foundation/calendar/CalendarYearItem.h"
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DateService.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace foundation {

using platform::runtime::SceneObject;
using namespace std::chrono;

namespace {

constexpr float DISABLED_ALPHA = 0.4f;

int YearOf(DateTime dt) { return int(DateTimeExtension::DateOf(dt).year()); }
unsigned MonthOf(DateTime dt) { return unsigned(DateTimeExtension::DateOf(dt).month()); }

// year/month/day with the day cut to the month's last (29 February in a common year -> 28th),
// keeping dt's time of day.
DateTime WithDate(DateTime dt, int year, unsigned month, unsigned day) {
    // Rounding down, not towards zero, keeps the time of day non-negative for dates before the
    // clock's epoch.
    auto time = dt - floor<days>(dt);
    unsigned last = unsigned((std::chrono::year(year) / std::chrono::month(month) / std::chrono::last).day());
    return DateTimeExtension::MakeDateTime(year, month, std::min(day, last)) + time;
}

DateTime AddMonths(DateTime dt, int count) {
    auto date = DateTimeExtension::DateOf(dt);
    // year_month arithmetic carries into the year: December 2023 plus 1 is January 2024. The day
    // is cut afterwards in WithDate, so 31 March 2024 minus 1 becomes 29 February, and stepping
    // forward again gives 29 March, not the 31st.
    year_month moved = date.year() / date.month() + months(count);
    return WithDate(dt, int(moved.year()), unsigned(moved.month()), unsigned(date.day()));
}

DateTime AddYears(DateTime dt, int count) {
    auto date = DateTimeExtension::DateOf(dt);
    return WithDate(dt, int(date.year()) + count, unsigned(date.month()), unsigned(date.day()));
}

// "yyyyMM" read as a number.
int YearMonthNumber(DateTime dt) { return YearOf(dt) * 100 + int(MonthOf(dt)); }

DateTime Earliest() { return DateTimeExtension::MakeDateTime(CalendarController::EARLIEST_YEAR, 1, 1); }

// An arrow that leads nowhere is also shown faded.
void SetInteractable(const platform::runtime::Handle<platform::ui::Button>& button, bool value) {
    if (auto* b = button.Get()) {
        b->SetInteractable(value);
        platform::ui::CanvasGroup::Of(b->GetSceneObject()).SetAlpha(value ? 1.0f : DISABLED_ALPHA);
    }
}

void SetLabel(const platform::runtime::Handle<platform::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) {
        t->SetText(value);
    }
}

void SetShown(const platform::runtime::Handle<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) {
        o->SetActive(shown);
    }
}

void Listen(const platform::runtime::Handle<platform::ui::Button>& button, std::function<void()> action) {
    if (auto* b = button.Get()) {
        b->AddListener(std::move(action));
    }
}

} // namespace

// Integer division truncates towards zero, hence the shift by 11 for negative years: -1 gives -12,
// where plain division would give 0. 2024 gives 2016.
int CalendarController::PageStart(int year) {
    // Floor, also for years before 0.
    return (year >= 0 ? year / 12 : (year - 11) / 12) * 12;
}

std::string CalendarController::GetMonthsString(int month) {
    // January needs no case of its own, since index 0 is also the fallback.
    if (month < 2 || month > 12) {
        return DateService::THAI_MONTHS[0];
    }
    return DateService::THAI_MONTHS[month - 1];
}

// The match is exact, and a result of 1 can't be told apart from January, so check the name first
// if that matters.
int CalendarController::GetMonths(const std::optional<std::string>& name) {
    if (!name) {
        return 1;
    }
    for (int i = 0; i < 12; ++i) {
        if (*name == DateService::THAI_MONTHS[i]) {
            return i + 1;
        }
    }
    return 1;
}

bool CalendarController::IsOpen() const {
    auto* view = calendarPanel.Get();
    return view && view->IsVisible();
}

void CalendarController::OnEnable() { Initialise(); }

void CalendarController::Initialise() {
    // The show and go-to methods call this as well as OnEnable, so whichever comes first does the
    // work. The flag is set before the work starts: a nested call returns at once, and a grid that
    // lacked its panel or template is not tried again.
    if (initialised) {
        return;
    }
    initialised = true;
    thCultureInfo = &CultureDateFormat::ThaiCulture();

    // Generic over the three cell types, which need Init, a button handle and GetSceneObject in
    // common. A missing panel or template leaves that grid empty, and the loops over the cells
    // then simply do nothing.
    auto makeCells = [this](auto& cellTemplate, auto& cells, const platform::runtime::Handle<SceneObject>& panel,
                            int count, const char* baseName, int columns) {
        cells.clear();
        SceneObject* parent = panel.Get();
        if (!parent || !cellTemplate) {
            platform::runtime::Log::Error(std::string("CalendarController: no panel or cell template for ") + baseName);
            return;
        }
        std::vector<SceneObject*> objects;
        for (int i = 1; i <= count; ++i) {
            auto& item = cellTemplate.Instantiate(parent);
            SceneObject& object = item.GetSceneObject();
            object.SetLocalPosition({0, 0});
            item.Init(*this);
            // Named before the button is registered, as the button takes the object's name. Names
            // count from 1 while the vectors count from 0, so Item1 is dateCells[0].
            object.SetName(baseName + std::to_string(i));
            object.SetLocalScale({1, 1});
            if (auto* button = item.button.Get()) {
                button->SetCategoryAndName(cellButtonCategory, object.Name());
            }
            cells.emplace_back(&item);
            objects.push_back(&object);
        }
        // Runs after the loop because the row height depends on the total number of cells.
        ArrangeCells(*parent, objects, columns);
    };
    makeCells(dateCell, dateCells, dayPanel, DATE_CELL_COUNT, DATE_ITEM_NAME, 7);
    makeCells(yearCell, yearCells, yearPanel, YEAR_CELL_COUNT, YEAR_ITEM_NAME, 3);
    makeCells(monthCell, monthCells, monthPanel, MONTH_CELL_COUNT, MONTH_ITEM_NAME, 3);

    DateTime now = DeviceClock::Now();
    startYearOfSetYearOnNow = PageStart(DateTimeExtension::ThaiYear(now));
    Listen(dismissButton, [this] { Close(); });

    // Set before the subscription below, since OnPanelState builds its pages from _dateTime.
    _dateTime = selectedTime = now;
    CreateCalendar();

    panelState.AsObservable().Subscribe([this](CalendarState state) { OnPanelState(state); }).AddTo(*this);

    Listen(yearButton, [this] { panelState.SetValue(CalendarState::year); });
    Listen(monthButton, [this] { panelState.SetValue(CalendarState::month); });
    Listen(exitButton, [this] {
        // From the month or year page the exit button first goes back to the day grid; on the
        // grid, or anywhere in monthly mode, it closes the picker.
        if (!isMonthly && panelState.Value() != CalendarState::day) {
            panelState.SetValue(CalendarState::day);
        } else {
            Close();
        }
    });
    // Goes through the same path as a click on a day, so the callback, the field and closing
    // behave alike. The date passed on carries the current time of day.
    Listen(todayButton, [this] {
        DateTime today = DeviceClock::Now();
        _dateTime = today;
        CreateCalendar();
        OnDateItemClick(today);
    });
    Listen(nextButton, [this] { YearNext(); });
    Listen(backButton, [this] { YearPrev(); });
    Listen(monthPrevButton, [this] { MonthPrev(); });
    Listen(monthNextButton, [this] { MonthNext(); });
}

void CalendarController::OnPanelState(CalendarState state) {
    SetShown(yearPanel, state == CalendarState::year);
    SetShown(monthPanel, state == CalendarState::month);
    SetShown(yearSelecter, state == CalendarState::month || state == CalendarState::year);
    SetShown(dateDetail, state == CalendarState::day);
    switch (state) {
    case CalendarState::year:
        // A fresh copy on each entry drops whatever page was browsed to earlier and starts at the
        // shown year. It must precede CreateYearTable, which reads it; the month case follows the
        // same order.
        yearDateTime = _dateTime;
        CreateYearTable();
        UpdateSelectYearButton();
        break;
    case CalendarState::month:
        monthDateTime = _dateTime;
        CreateMonthTable();
        UpdateSelectMonthButton();
        break;
    case CalendarState::day:
        CreateCalendar();
        break;
    }
}

void CalendarController::ShowCalendarAtDateTime(DateTime dateTime, platform::ui::InputField* target) {
    Initialise();
    // Only the shown date is raised to the earliest one. For a date in 1750 the grid shows January
    // 1800, while selectedTime keeps 1750.
    _dateTime = std::max(dateTime, Earliest());
    selectedTime = dateTime;
    CreateCalendar();
    ShowCalendar(target);
}

void CalendarController::ShowCalendar(platform::ui::InputField* target) {
    Initialise();
    if (auto* view = backgroundPanel.Get()) {
        view->Show();
    }
    if (auto* view = calendarPanel.Get()) {
        view->Show();
    }
    if (target) {
        _target = target;
    }
    if (isMonthly) {
        // Close leaves the state at month in this mode, so the value is often unchanged here.
        // Forcing the notification makes OnPanelState rebuild the page from the current _dateTime
        // anyway.
        panelState.SetValueAndForceNotify(CalendarState::month);
    }
}

void CalendarController::SetTodayButton(bool shown) {
    if (auto* button = todayButton.Get()) {
        button->GetSceneObject().SetActive(shown);
    }
}

// Redraws the day grid only; a month or year page that is open keeps its own working date until
// panelState next notifies.
void CalendarController::GoToDateTime(DateTime dateTime) {
    Initialise();
    _dateTime = std::max(dateTime, Earliest());
    selectedTime = dateTime;
    CreateCalendar();
}

void CalendarController::MonthPrev() {
    // The grid stops at the first month the picker offers.
    if (YearMonthNumber(_dateTime) <= YearMonthNumber(Earliest())) {
        return;
    }
    _dateTime = AddMonths(_dateTime, -1);
    CreateCalendar();
}

void CalendarController::MonthNext() {
    // Compares whole months, so the current month can be reached whatever the day: with now at 5
    // June, 20 May moves to 20 June. Picking a day after now is refused in OnDateItemClick.
    if (YearMonthNumber(_dateTime) < YearMonthNumber(DeviceClock::Now())) {
        _dateTime = AddMonths(_dateTime, 1);
        CreateCalendar();
    }
}

void CalendarController::Close() {
    if (auto* view = backgroundPanel.Get()) {
        view->Hide();
    }
    if (auto* view = calendarPanel.Get()) {
        view->Hide();
    }
    // Returns to the mode's home page, so the next opening doesn't start on a leftover year page.
    // _target and _dateTime are kept.
    panelState.SetValue(isMonthly ? CalendarState::month : CalendarState::day);
}

void CalendarController::CreateCalendar() {
    DateTime first = DateTimeExtension::StartOfMonth(_dateTime);
    // c_encoding counts from Sunday as 0, which is also the number of blank cells before day 1.
    int start = int(DateTimeExtension::DayOfWeekOf(first).c_encoding());
    int dayCount = DateTimeExtension::DaysInMonth(_dateTime);
    int year = YearOf(_dateTime);
    unsigned month = MonthOf(_dateTime);
    for (size_t i = 0; i < dateCells.size(); ++i) {
        CalendarDateItem* cell = dateCells[i].Get();
        if (!cell) {
            continue;
        }
        // Cells are reused from month to month, so each is blanked first; those outside the month
        // stay that way.
        cell->SetText("");
        cell->SetActiveButton(false);
        // If the 1st is a Wednesday, start is 3: index 3 becomes day 1 and index 33 day 31. The
        // longest case, 31 days from a Saturday, ends at index 36, within the 42 cells.
        int day = int(i) - start + 1;
        if (day >= 1 && day <= dayCount) {
            cell->SetData(DateTimeExtension::MakeDateTime(year, month, unsigned(day)));
        }
    }
    SetLabel(_monthNumText, GetMonthsString(int(month)));
    SetLabel(_yearNumText, std::to_string(DateTimeExtension::ThaiYear(_dateTime)));
    // The same comparisons as the guards in MonthPrev and MonthNext; change them together, or an
    // arrow will look usable and do nothing.
    SetInteractable(monthPrevButton, YearMonthNumber(_dateTime) > YearMonthNumber(Earliest()));
    SetInteractable(monthNextButton, YearMonthNumber(_dateTime) < YearMonthNumber(DeviceClock::Now()));
}

void CalendarController::CreateMonthTable() {
    // The year comes from the browsed monthDateTime, but the cells take their mark from _dateTime,
    // so a mark appears only on the page of the shown year.
    int year = YearOf(monthDateTime);
    for (size_t i = 0; i < monthCells.size(); ++i) {
        if (auto* cell = monthCells[i].Get()) {
            cell->SetData(DateTimeExtension::MakeDateTime(year, unsigned(i + 1), 1));
        }
    }
    SetSelectorTitle(std::to_string(DateTimeExtension::ThaiYear(monthDateTime)));
}

void CalendarController::CreateYearTable() {
    int start = PageStart(YearOf(yearDateTime));
    auto today = DateTimeExtension::DateOf(DeviceClock::Now());
    for (size_t i = 0; i < yearCells.size(); ++i) {
        if (auto* cell = yearCells[i].Get()) {
            // Each year gets today's month and day at midnight, so this year's cell is not after
            // now while next year's is. On 29 February WithDate cuts common years to the 28th.
            cell->SetData(WithDate(DateTime{}, start + int(i), unsigned(today.month()), unsigned(today.day())));
        }
    }
    // thCultureInfo is null until Initialise has run, so that must come first. With an offset of
    // 543, the page from 2016 is titled 2559 - 2570.
    int thaiStart = start + thCultureInfo->YearOffset();
    SetSelectorTitle(std::to_string(thaiStart) + " - " + std::to_string(thaiStart + 11));
}

void CalendarController::YearPrev() {
    switch (panelState.Value()) {
    case CalendarState::year:
        // EARLIEST_YEAR starts a page itself, as 1800 is 150 times 12, so comparing page starts
        // still lets 1812 go back to 1800.
        if (PageStart(YearOf(yearDateTime)) <= EARLIEST_YEAR) {
            return;
        }
        yearDateTime = AddYears(yearDateTime, -YEAR_CELL_COUNT);
        CreateYearTable();
        UpdateSelectYearButton();
        break;
    case CalendarState::month:
        if (YearOf(monthDateTime) <= EARLIEST_YEAR) {
            return;
        }
        monthDateTime = AddYears(monthDateTime, -1);
        SetSelectorTitle(std::to_string(DateTimeExtension::ThaiYear(monthDateTime)));
        CreateMonthTable();
        UpdateSelectMonthButton();
        break;
    case CalendarState::day:
        break;
    }
}

void CalendarController::YearNext() {
    int nowYear = YearOf(DeviceClock::Now());
    switch (panelState.Value()) {
    case CalendarState::year:
        if (PageStart(YearOf(yearDateTime)) >= PageStart(nowYear)) {
            return;
        }
        // A step of twelve years moves exactly one page. The working date may pass the present
        // year, as 2015 becomes 2027 with now in 2024, but only its page, 2016 to 2027, is used.
        yearDateTime = AddYears(yearDateTime, YEAR_CELL_COUNT);
        CreateYearTable();
        UpdateSelectYearButton();
        break;
    case CalendarState::month:
        if (YearOf(monthDateTime) >= nowYear) {
            return;
        }
        monthDateTime = AddYears(monthDateTime, 1);
        SetSelectorTitle(std::to_string(DateTimeExtension::ThaiYear(monthDateTime)));
        CreateMonthTable();
        UpdateSelectMonthButton();
        break;
    case CalendarState::day:
        break;
    }
}

// Mirrors the month-page guards in YearPrev and YearNext, and has to run after each change of
// monthDateTime.
void CalendarController::UpdateSelectMonthButton() {
    int year = YearOf(monthDateTime);
    SetInteractable(backButton, year > EARLIEST_YEAR);
    SetInteractable(nextButton, year < YearOf(DeviceClock::Now()));
}

void CalendarController::UpdateSelectYearButton() {
    // Pages are whole Gregorian dozens: back while an earlier page is offered, next while the
    // next page holds a year that is not in the future.
    int start = PageStart(YearOf(yearDateTime));
    SetInteractable(backButton, start > EARLIEST_YEAR);
    SetInteractable(nextButton, start < PageStart(YearOf(DeviceClock::Now())));
}

void CalendarController::OnDateItemClick(DateTime date) {
    // A date after now is dropped before anything happens, and the picker stays open.
    if (date > DeviceClock::Now()) {
        return;
    }
    // The callback runs before the field is written, so it still sees the old text there. _target
    // is read afterwards, so a target changed by the callback is the one that gets written.
    if (onSelectDate) {
        onSelectDate(date);
    }
    if (auto* target = _target.Get()) {
        auto ymd = DateTimeExtension::DateOf(date);
        // No zero padding: 5 March 2024 becomes 5/3/2567.
        target->SetText(std::to_string(unsigned(ymd.day())) + "/" + std::to_string(unsigned(ymd.month())) + "/" +
                        std::to_string(DateTimeExtension::ThaiYear(date)));
    }
    Close();
}

void CalendarController::OnMonthItemClick(DateTime date) {
    auto shown = DateTimeExtension::DateOf(_dateTime);
    // The shown day is kept where the month has it: from 31 January, a click on April gives 30
    // April.
    _dateTime = WithDate(_dateTime, YearOf(monthDateTime), MonthOf(date), unsigned(shown.day()));
    if (isMonthly) {
        // Monthly mode doesn't return to the day grid, whose refill would set these labels, so
        // they are set here. The pick reported is the cell's own date, the first of the month, not
        // _dateTime with its kept day.
        SetLabel(_monthNumText, GetMonthsString(int(MonthOf(_dateTime))));
        SetLabel(_yearNumText, std::to_string(DateTimeExtension::ThaiYear(_dateTime)));
        OnDateItemClick(date);
    } else {
        panelState.SetValue(CalendarState::day);
    }
}

void CalendarController::OnYearItemClick(DateTime date) {
    auto shown = DateTimeExtension::DateOf(_dateTime);
    _dateTime = WithDate(_dateTime, YearOf(date), unsigned(shown.month()), unsigned(shown.day()));
    // _dateTime is already moved, so the page opened by this change starts from the chosen year.
    // Monthly mode still needs a month; otherwise the day grid follows directly.
    panelState.SetValue(isMonthly ? CalendarState::month : CalendarState::day);
}

void CalendarController::SetSelectorTitle(const std::string& text) { SetLabel(yearNumYearPanelText, text); }

void CalendarController::ArrangeCells(SceneObject& panel, const std::vector<SceneObject*>& cells, int columns) {
    if (cells.empty()) {
        return;
    }
    auto size = platform::ui::RectTransform::Of(panel).Size();
    // Rounds up so that a partly filled last row counts: 42 cells in 7 columns give 6 rows, 12 in
    // 3 give 4. columns must be positive.
    int rows = int((cells.size() + size_t(columns) - 1) / size_t(columns));
    float width = size.x / float(columns);
    float height = size.y / float(rows);
    for (size_t i = 0; i < cells.size(); ++i) {
        auto& rect = platform::ui::RectTransform::Of(*cells[i]);
        // Anchors and pivot all sit at the top left, so offsets run right and down, with y
        // negative. As the anchors are a single point, cells keep the size worked out here if the
        // panel is resized later.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({width, height});
        // Both index operations are done on integers before the conversion to float: index 9 in 7
        // columns is column 2, row 1.
        rect.SetAnchoredPosition({width * float(i % size_t(columns)), -height * float(i / size_t(columns))});
    }
}

} // namespace foundation
