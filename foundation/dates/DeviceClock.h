#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/Timestamp.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace foundation {

// "Now" and the device's time zone, for everything that reads the clock. By default the system
// clock and the process's local zone; tests install a fixed time, the runtime's virtual clock or
// a fixed offset. Thread-safe: GetToday reads it on whatever thread subscribes.
class DeviceClock {
public:
    using UtcTime = std::chrono::system_clock::time_point;
    // The current moment in universal time.
    using UtcClock = std::function<UtcTime()>;
    // Seconds east of UTC in force at a moment.
    using UtcOffset = std::function<std::chrono::seconds(UtcTime)>;

    static UtcTime UtcNow();
    // The device clock's current local date and time.
    static DateTime Now();

    static DateTime ToLocal(UtcTime utc);
    static DateTime ToLocal(platform::backend::Timestamp timestamp);
    // The moment a local wall-clock time stands for (in a gap or overlap of the zone: the offset
    // in force just before it).
    static UtcTime ToUniversal(DateTime local);
    static std::chrono::seconds OffsetAt(UtcTime utc);

    // An empty function restores the default.
    static void SetClock(UtcClock clock);
    static void SetUtcOffset(UtcOffset offset);
    // Tests: a clock that stands at utc, and one that starts at utc and follows the installed
    // frame clock (platform::rx scheduler, unscaled), so AdvanceMillis moves "now" too.
    static UtcClock FixedAt(UtcTime utc);
    static UtcClock FollowFrameClock(UtcTime start);
    static UtcOffset FixedOffset(std::chrono::seconds offset);
    // The process's local zone (localtime_r).
    static std::chrono::seconds SystemOffset(UtcTime utc);
};

} // namespace foundation
