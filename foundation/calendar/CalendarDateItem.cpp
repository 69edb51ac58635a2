/*
 * Fills one reusable day cell of the grid and reports its taps to the controller. Init wires the
 * button once, then SetData can run again for each new date.
 */
#include "foundation/calendar/CalendarDateItem.h"

#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

// Call once per cell, as each call adds a listener. The listener reads Date at the moment of the
// tap, so a refilled cell reports its current date.
void CalendarDateItem::Init(CalendarController& controller) {
    calendarController = &controller;
    if (auto* b = button.Get()) {
        b->AddListener([this] {
            if (auto* owner = calendarController.Get()) {
                owner->OnDateItemClick(Date);
            }
        });
    }
}

void CalendarDateItem::SetData(DateTime date) {
    Date = date;
    SetText(std::to_string(unsigned(DateTimeExtension::DateOf(date).day())));
    // This compares full times, not days. At 15:00 on 10 May, a cell holding midnight of 10 May
    // stays pressable and one holding midnight of 11 May does not.
    bool later = date > DeviceClock::Now();
    if (auto* text = label.Get()) {
        text->SetColor(later ? colorDeactive : colorActive);
    }
    SetActiveButton(!later);
    // The whole date: the same day number in another month or year is not the selection.
    auto* owner = calendarController.Get();
    SetMark(owner && DateTimeExtension::IsSameDate(date, owner->GetSelectedTime()));
}

void CalendarDateItem::SetActiveButton(bool active) {
    if (auto* b = button.Get()) {
        b->SetInteractable(active);
    }
    if (!active) {
        SetMark(false);
    }
}

void CalendarDateItem::SetText(const std::string& text) {
    if (auto* t = label.Get()) {
        t->SetText(text);
    }
}

bool CalendarDateItem::IsMarked() const {
    auto* mark = selectedImage.Get();
    return mark && mark->ActiveSelf();
}

void CalendarDateItem::SetMark(bool shown) {
    if (auto* mark = selectedImage.Get()) {
        mark->SetActive(shown);
    }
}

} // namespace foundation
