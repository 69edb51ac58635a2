/*
 * Converts between local date-times and one signed number, and compares calendar days. The number
 * carries ticks in its lower 62 bits and a kind in the top two. ToBinary goes through universal
 * time and FromBinary takes that path back, so a stamp is read in the device's zone at the time of
 * reading.
 */
#include "help/news/NewsTimeStamp.h"

#include "foundation/dates/DeviceClock.h"

#include <charconv>
#include <chrono>

namespace help {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
constexpr uint64_t LOCAL_KIND = 0x8000000000000000ULL;
constexpr uint64_t KIND_MASK = 0xC000000000000000ULL;
constexpr uint64_t TICKS_MASK = 0x3FFFFFFFFFFFFFFFULL;
// 0001-01-01 to 1970-01-01, and the last tick of 9999-12-31.
constexpr int64_t TICKS_TO_UNIX_EPOCH = 621355968000000000LL;
constexpr int64_t MAX_TICKS = 3155378975999999999LL;

} // namespace

int64_t NewsTimeStamp::ToBinary(foundation::DateTime local) {
    const auto utc = foundation::DeviceClock::ToUniversal(local);
    const int64_t ticks = std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count() + TICKS_TO_UNIX_EPOCH;
    // The mask clears both kind bits before the local one is set: 1970-01-01 00:00 universal,
    // 621355968000000000 ticks, becomes -8602016068854775808.
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & TICKS_MASK) | LOCAL_KIND);
}

std::optional<foundation::DateTime> NewsTimeStamp::FromBinary(int64_t stamp) {
    const uint64_t bits = static_cast<uint64_t>(stamp);
    const int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    // 62 bits hold more than the calendar does, so larger counts are refused before any
    // conversion.
    if (ticks > MAX_TICKS) return std::nullopt;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(Ticks(ticks - TICKS_TO_UNIX_EPOCH));
    if ((bits & KIND_MASK) == 0) {
        // A stamp without a kind is the wall-clock time itself.
        return foundation::DateTime(sinceEpoch);
    }
    return foundation::DeviceClock::ToLocal(foundation::DeviceClock::UtcTime(
        std::chrono::duration_cast<foundation::DeviceClock::UtcTime::duration>(sinceEpoch)));
}

std::optional<foundation::DateTime> NewsTimeStamp::FromText(const std::string& text) {
    int64_t stamp = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // Parsing stops at the first character that is no digit, so the end is compared too: "12x" is
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return FromBinary(stamp);
}

bool NewsTimeStamp::IsSameDay(foundation::DateTime a, foundation::DateTime b) {
    // Flooring, unlike truncation, also keeps the days just before and after 1970-01-01 apart.
    return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

} // namespace help
