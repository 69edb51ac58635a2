#pragma once

namespace foundation {
class CalendarController;
}
namespace platform::ui {
class Button;
class Text;
class UIView;
}

namespace diary {

class StatsNoDataView;
class StatsSummaryScrollView;

// What every period panel of the section is built with.
struct StatsPeriodParts {
    StatsNoDataView* statsNoDataView = nullptr;
    foundation::CalendarController* calendarController = nullptr;
    platform::ui::Text* dateText = nullptr;
    platform::ui::Button* calendarButton = nullptr;
    platform::ui::Button* nextButton = nullptr;
    platform::ui::Button* previousButton = nullptr;
    platform::ui::UIView* panel = nullptr;
};

} // namespace diary
