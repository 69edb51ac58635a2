#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace platform::backend {

// A point in time as the document database keeps it: microseconds since the Unix epoch, UTC.
class Timestamp {
public:
    using Clock = std::chrono::system_clock;

    constexpr Timestamp() = default;
    static constexpr Timestamp FromMicros(std::int64_t micros) { return Timestamp(micros); }
    static Timestamp FromTimePoint(Clock::time_point time);
    static Timestamp Now();

    constexpr std::int64_t Micros() const { return micros; }
    Clock::time_point ToTimePoint() const;

    constexpr auto operator<=>(const Timestamp&) const = default;

private:
    constexpr explicit Timestamp(std::int64_t value) : micros(value) {}

    std::int64_t micros = 0;
};

} // namespace platform::backend
