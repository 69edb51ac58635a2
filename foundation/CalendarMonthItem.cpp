/*
 * Draws one month cell and sends its clicks to the controller. Init adds the button listener;
 * SetData may then run repeatedly as the page is refilled, because the listener reads Date at the
 * moment of the click. The mark compares the cell with the controller's GetDateTime, so that date
 * has to be set before SetData runs.
 */
#include "foundation/CalendarMonthItem.h"

#include "foundation/CalendarController.h"
#include "foundation/DateService.h"
#include "foundation/DateTimeExtension.h"
#include "foundation/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

void CalendarMonthItem::Init(CalendarController& controller) {
    calendarController = &controller;
    if (auto* b = button.Get()) {
        b->AddListener([this] {
            if (auto* owner = calendarController.Get()) {
                owner->OnMonthItemClick(Date);
            }
        });
    }
}

void CalendarMonthItem::SetData(DateTime date) {
    Date = date;
    auto ymd = DateTimeExtension::DateOf(date);
    SetText(DateService().GetThaiMonthAbbreviations(std::to_string(unsigned(ymd.month()))));
    // For a cell holding the first of its month at midnight, the current month is not later than
    // now and stays pressable.
    bool later = date > DeviceClock::Now();
    if (auto* text = label.Get()) {
        text->SetColor(later ? colorDeactive : colorActive);
    }
    SetActiveButton(!later);
    auto* owner = calendarController.Get();
    bool marked = false;
    if (owner) {
        auto shown = DateTimeExtension::DateOf(owner->GetDateTime());
        // The year counts too, or March would be marked on every year's page.
        marked = ymd.month() == shown.month() && ymd.year() == shown.year();
    }
    if (auto* mark = selectedImage.Get()) {
        mark->SetActive(marked);
    }
}

void CalendarMonthItem::SetActiveButton(bool active) {
    if (auto* b = button.Get()) {
        b->SetInteractable(active);
    }
}

void CalendarMonthItem::SetText(const std::string& text) {
    if (auto* t = label.Get()) {
        t->SetText(text);
    }
}

bool CalendarMonthItem::IsMarked() const {
    auto* mark = selectedImage.Get();
    return mark && mark->ActiveSelf();
}

} // namespace foundation
