#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Button;
class Text;
}

namespace foundation {

class CalendarController;

// One day of the picker's grid. A base class: the statistics' mood-tinted cell overrides the
// three virtual operations.
class CalendarDateItem : public platform::runtime::Component {
public:
    // Keeps the controller and makes the button pick this cell's date.
    virtual void Init(CalendarController& controller);
    // The day number; dimmed and unpressable after now; marked when it is the selected date.
    virtual void SetData(DateTime date);
    // The button's interactable state; an inactive cell never shows the mark.
    virtual void SetActiveButton(bool active);

    void SetText(const std::string& text);
    bool IsMarked() const;

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> label;
    // The selection mark, shown or hidden as a whole.
    platform::runtime::Handle<platform::runtime::SceneObject> selectedImage;
    platform::runtime::Handle<platform::ui::Button> button;
    Theme::Color colorActive = Theme::TEXT_PRIMARY;
    Theme::Color colorDeactive = Theme::TEXT_DISABLED;

    platform::runtime::Handle<CalendarController> calendarController;
    DateTime Date{};

protected:
    void SetMark(bool shown);
};

} // namespace foundation
