/*
 * Converts between the system clock's time points and whole microseconds.
 */
#include "platform/backend/Timestamp.h"

namespace platform::backend {

Timestamp Timestamp::FromTimePoint(Clock::time_point time) {
    // duration_cast cuts towards zero, so a finer clock loses its extra digits: 1900 ns becomes 1
    // microsecond.
    return Timestamp(std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count());
}

Timestamp Timestamp::Now() { return FromTimePoint(Clock::now()); }

Timestamp::Clock::time_point Timestamp::ToTimePoint() const {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(micros)));
}

} // namespace platform::backend
