#pragma once

#include <chrono>

namespace foundation {

// A date and time on the device's wall clock (local time, no zone attached), to the microsecond.
// Backend timestamps are turned into this with DeviceClock::ToLocal before anything compares them.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;
// Sunday = 0 ... Saturday = 6, as std::chrono::weekday counts them.
using DayOfWeek = std::chrono::weekday;

} // namespace foundation
