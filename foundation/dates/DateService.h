#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>

namespace foundation {

// The clock as a stream and the Thai month names. No state: each user makes its own.
class DateService {
public:
    // At each subscription: the device clock's current local date and time, read then, and
    // completion. Ending the subscription has no effect.
    platform::rx::Observable<DateTime> GetToday() const;

    // The full Thai name for the texts "1" to "12"; anything else, or none, gives "มกราคม".
    std::string GetThaiMonth(const std::optional<std::string>& month) const;
    // The abbreviation for "1" to "12"; anything else, or none, gives "ม.ค.".
    std::string GetThaiMonthAbbreviations(const std::optional<std::string>& month) const;

    static const char* const THAI_MONTHS[12];
    static const char* const THAI_MONTH_ABBREVIATIONS[12];

private:
    // 0 to 11 for the exact texts "1" to "12", else 0 (January).
    static int MonthIndex(const std::optional<std::string>& month);
};

} // namespace foundation
