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
class CultureDateFormat;

// One year of the picker's year page, labelled in the Buddhist era.
class CalendarYearItem : public platform::runtime::Component {
public:
    // Keeps the controller and the "th-TH" culture, and makes the button pick this cell's year.
    void Init(CalendarController& controller);
    // The Thai year; dimmed and unpressable after now; marked when it is the shown year.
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

private:
    const CultureDateFormat* thCultureInfo = nullptr;
};

} // namespace foundation
