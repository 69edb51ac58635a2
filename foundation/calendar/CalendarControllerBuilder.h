#pragma once

#include "platform/runtime/SceneObject.h"

#include <functional>
#include <string>

namespace foundation {

class CalendarController;
class CalendarDateItem;
class CalendarMonthItem;
class CalendarYearItem;

// The date picker's look, in the Theme: a dimmed close area and a card holding the grid with
// its month and year buttons, or the month or year page with its year selector. The picker
// starts closed. Buttons are registered under category with the names below (cells: "Item1"
// to "Item42", "monthItem1".., "yearItem1"..).
class CalendarControllerBuilder {
public:
    static constexpr const char* DEFAULT_CATEGORY = "Calendar";
    static constexpr const char* NEXT_BUTTON = "Next";
    static constexpr const char* BACK_BUTTON = "Back";
    static constexpr const char* YEAR_BUTTON = "Year";
    static constexpr const char* MONTH_BUTTON = "Month";
    static constexpr const char* EXIT_BUTTON = "Exit";
    static constexpr const char* DISMISS_BUTTON = "Dismiss";
    static constexpr const char* TODAY_BUTTON = "Today";
    static constexpr const char* MONTH_PREV_BUTTON = "MonthPrev";
    static constexpr const char* MONTH_NEXT_BUTTON = "MonthNext";
    // Localisation keys of the picker's own texts.
    static constexpr const char* TODAY_TEXT_KEY = "calendar_today_button";
    static constexpr const char* EXIT_TEXT_KEY = "calendar_exit_button";
    static constexpr const char* WEEKDAY_KEY_PREFIX = "calendar_weekday_"; // 0 (Sunday) to 6

    // A full-screen picker as the last child of parent (use the master canvas, so it covers
    // the screen); its controller, enabled.
    // Adds a day cell's component, and any parts of its own, to a new cell object; the parts
    // every day cell has are added after them, so they are drawn over them.
    using DateCellBuilder = std::function<CalendarDateItem&(platform::runtime::SceneObject& cell)>;

    static CalendarController& Build(platform::runtime::SceneObject& parent, bool isMonthly = false,
                                     const std::string& category = DEFAULT_CATEGORY,
                                     DateCellBuilder dateCellBuilder = {});

    // The cells' looks, for the controller's cell templates (a derived day cell reuses
    // DressDateCell on its own component).
    static CalendarDateItem& BuildDateCell(platform::runtime::SceneObject* parent);
    static void DressDateCell(CalendarDateItem& item);
    static CalendarMonthItem& BuildMonthCell(platform::runtime::SceneObject* parent);
    static CalendarYearItem& BuildYearCell(platform::runtime::SceneObject* parent);
};

} // namespace foundation
