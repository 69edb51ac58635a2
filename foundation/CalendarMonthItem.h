#pragma once

#include "foundation/DateTime.h"
#include "foundation/Theme.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Button;
class Text;
}

namespace foundation {

class CalendarController;

// One month of the picker's month page (the first day of that month).
class CalendarMonthItem : public platform::runtime::Component {
public:
    // Keeps the controller and makes the button pick this cell's month.
    void Init(CalendarController& controller);
    // The Thai abbreviation; dimmed and unpressable after now; marked when it is the shown month.
    void SetData(DateTime date);
    void SetActiveButton(bool active);

    void SetText(const std::string& text);
    bool IsMarked() const;

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> label;
    platform::runtime::Handle<platform::runtime::SceneObject> selectedImage;
    platform::runtime::Handle<platform::ui::Button> button;
    Theme::Color colorActive = Theme::TEXT_PRIMARY;
    Theme::Color colorDeactive = Theme::TEXT_DISABLED;

    platform::runtime::Handle<CalendarController> calendarController;
    DateTime Date{};
};

} // namespace foundation
