/*
 * Holds the shared behaviour of month and year cells. Derived classes call Bind once to wire the
 * button, then Show for each date, passing their own text and matching rule.
 */
#include "foundation/calendar/CalendarPageItem.h"

#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

void CalendarPageItem::Bind(CalendarController& controller,
                            std::function<void(CalendarController&, DateTime)> onPick) {
    calendarController = &controller;
    if (auto* b = button.Get()) {
        // The callback is moved into the listener, which outlives this call, and the controller
        // handle is checked again at each tap.
        b->AddListener([this, onPick = std::move(onPick)] {
            if (auto* owner = calendarController.Get()) {
                onPick(*owner, Date);
            }
        });
    }
}

void CalendarPageItem::Show(DateTime date, const std::string& text,
                            const std::function<bool(DateTime shown)>& isShown) {
    Date = date;
    SetText(text);
    const bool later = date > DeviceClock::Now();
    if (auto* t = label.Get()) {
        t->SetColor(later ? colorDeactive : colorActive);
    }
    SetActiveButton(!later);
    auto* owner = calendarController.Get();
    // Matches against the date the controller is showing, whereas day cells compare with its
    // selected time. Without a controller the cell stays unmarked.
    const bool marked = owner && isShown(owner->GetDateTime());
    if (auto* mark = selectedImage.Get()) {
        mark->SetActive(marked);
    }
}

// Leaves the mark alone, unlike the day cell's version.
void CalendarPageItem::SetActiveButton(bool active) {
    if (auto* b = button.Get()) {
        b->SetInteractable(active);
    }
}

void CalendarPageItem::SetText(const std::string& text) {
    if (auto* t = label.Get()) {
        t->SetText(text);
    }
}

bool CalendarPageItem::IsMarked() const {
    auto* mark = selectedImage.Get();
    return mark && mark->ActiveSelf();
}

} // namespace foundation
