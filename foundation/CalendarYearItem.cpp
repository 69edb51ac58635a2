#include "foundation/CalendarYearItem.h"

#include "foundation/CalendarController.h"
#include "foundation/CultureDateFormat.h"
#include "foundation/DateTimeExtension.h"
#include "foundation/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

void CalendarYearItem::Init(CalendarController& controller) {
    thCultureInfo = &CultureDateFormat::ThaiCulture();
    calendarController = &controller;
    if (auto* b = button.Get()) {
        b->AddListener([this] {
            if (auto* owner = calendarController.Get()) {
                owner->OnYearItemClick(Date);
            }
        });
    }
}

void CalendarYearItem::SetData(DateTime date) {
    Date = date;
    auto ymd = DateTimeExtension::DateOf(date);
    SetText(thCultureInfo ? thCultureInfo->Format(date, "yyyy") : std::to_string(DateTimeExtension::ThaiYear(date)));
    bool later = date > DeviceClock::Now();
    if (auto* text = label.Get()) {
        text->SetColor(later ? colorDeactive : colorActive);
    }
    SetActiveButton(!later);
    auto* owner = calendarController.Get();
    bool marked = false;
    if (owner) {
        auto shown = DateTimeExtension::DateOf(owner->GetDateTime());
        marked = ymd.year() == shown.year();
    }
    if (auto* mark = selectedImage.Get()) {
        mark->SetActive(marked);
    }
}

void CalendarYearItem::SetActiveButton(bool active) {
    if (auto* b = button.Get()) {
        b->SetInteractable(active);
    }
}

void CalendarYearItem::SetText(const std::string& text) {
    if (auto* t = label.Get()) {
        t->SetText(text);
    }
}

bool CalendarYearItem::IsMarked() const {
    auto* mark = selectedImage.Get();
    return mark && mark->ActiveSelf();
}

} // namespace foundation
