#pragma once

#include "foundation/dates/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace help {

// The moment the news was declined, kept without any locale: 100-nanosecond ticks since
// 0001-01-01 00:00 of the universal time, with the highest bit set to say it stands for a local
// time (so the number is negative), written in decimal.
class NewsTimeStamp {
public:
    static int64_t ToBinary(foundation::DateTime local);
    // The local date and time again; nullopt for a number that is no moment.
    static std::optional<foundation::DateTime> FromBinary(int64_t stamp);
    static std::string ToText(foundation::DateTime local) { return std::to_string(ToBinary(local)); }
    // nullopt for text that is not such a number.
    static std::optional<foundation::DateTime> FromText(const std::string& text);
    // The same calendar day, year included.
    static bool IsSameDay(foundation::DateTime a, foundation::DateTime b);
};

} // namespace help
