#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <string>

namespace platform::ui {
class Button;
class Text;
}

namespace foundation {

class CalendarController;

// What a cell of the picker's month page and of its year page share: a label, a selection mark
// and a button that picks the cell's date.
class CalendarPageItem : public platform::runtime::Component {
public:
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

protected:
    // Keeps the controller and makes the button hand this cell's date to onPick.
    void Bind(CalendarController& controller, std::function<void(CalendarController&, DateTime)> onPick);
    // Shows date with text: dimmed and unpressable after now; marked when isShown says the
    // controller's shown date falls in this cell.
    void Show(DateTime date, const std::string& text, const std::function<bool(DateTime shown)>& isShown);
};

} // namespace foundation
