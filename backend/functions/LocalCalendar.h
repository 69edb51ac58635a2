#pragma once

#include "platform/backend/Timestamp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace backend::functions {

// Period boundaries of the earning rules in the device's local time: days start at midnight,
// weeks on Sunday, months on the 1st.
class LocalCalendar {
public:
    using Timestamp = platform::backend::Timestamp;
    // Seconds east of UTC in force at a moment (default: the process's local zone).
    using UtcOffset = std::function<std::int64_t(Timestamp)>;

    explicit LocalCalendar(UtcOffset offset = {});

    // The start of the period "daily", "weekly" or "monthly" that holds now; nullopt for "once",
    // "everyTime" and any other word (no period boundary).
    std::optional<Timestamp> PeriodStart(const std::string& period, Timestamp now) const;
    // The start of the period after it, under the same words.
    std::optional<Timestamp> PeriodEnd(const std::string& period, Timestamp now) const;
    // The local calendar day of a moment, counted from 1970-01-01.
    std::int64_t DayNumber(Timestamp moment) const;
    Timestamp StartOfDay(Timestamp now) const;
    Timestamp StartOfWeek(Timestamp now) const;   // Sunday 00:00
    Timestamp StartOfMonth(Timestamp now) const;

    static std::int64_t SystemOffset(Timestamp moment);

private:
    static std::int64_t SundayOf(std::int64_t day);
    // The 1st of the month monthsLater after the one holding day.
    static std::int64_t FirstOfMonth(std::int64_t day, int monthsLater);
    Timestamp FromLocalDay(std::int64_t day, Timestamp near) const;

    UtcOffset offset;
};

} // namespace backend::functions
