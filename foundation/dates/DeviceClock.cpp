/*
 * Tells the current time and converts between universal and local time through two replaceable
 * hooks, one for the clock and one for the offset. An unset hook falls back to system_clock or
 * SystemOffset. The hooks sit in a shared object that is not changed once published: a setter
 * swaps in an altered copy under the mutex, and a reader takes the pointer under the mutex but
 * calls the hook after releasing it. A hook may therefore use DeviceClock itself, and it stays
 * alive if it is replaced during the call.
 */
#include "foundation/dates/DeviceClock.h"

#include "platform/rx/IScheduler.h"

#include <ctime>
#include <memory>
#include <mutex>

namespace foundation {

namespace {

using namespace std::chrono;

// The installed hooks; read far more often than written, so readers copy a shared pointer.
struct Hooks {
    DeviceClock::UtcClock clock;
    DeviceClock::UtcOffset offset;
};

std::mutex hooksMutex;
std::shared_ptr<const Hooks> hooks = std::make_shared<Hooks>();

std::shared_ptr<const Hooks> CurrentHooks() {
    std::lock_guard guard(hooksMutex);
    return hooks;
}

} // namespace

DeviceClock::UtcTime DeviceClock::UtcNow() {
    auto current = CurrentHooks();
    return current->clock ? current->clock() : system_clock::now();
}

DateTime DeviceClock::Now() { return ToLocal(UtcNow()); }

DateTime DeviceClock::ToLocal(UtcTime utc) {
    auto micros = time_point_cast<microseconds>(utc);
    return DateTime(micros.time_since_epoch() + duration_cast<microseconds>(OffsetAt(utc)));
}

DateTime DeviceClock::ToLocal(platform::backend::Timestamp timestamp) { return ToLocal(timestamp.ToTimePoint()); }

// In a zone that goes from +1h to +2h at 01:00 UTC, local 01:30 is first taken as 01:30 UTC, where
// +2h applies, giving 23:30 the day before; the offset there is +1h, so the result is 00:30 UTC.
DeviceClock::UtcTime DeviceClock::ToUniversal(DateTime local) {
    // The offset at the guessed moment, corrected once: exact everywhere but inside a zone change.
    UtcTime guess(local.time_since_epoch());
    UtcTime first = guess - OffsetAt(guess);
    return guess - OffsetAt(first);
}

std::chrono::seconds DeviceClock::OffsetAt(UtcTime utc) {
    auto current = CurrentHooks();
    return current->offset ? current->offset(utc) : SystemOffset(utc);
}

void DeviceClock::SetClock(UtcClock clock) {
    std::lock_guard guard(hooksMutex);
    auto next = std::make_shared<Hooks>(*hooks);
    next->clock = std::move(clock);
    hooks = std::move(next);
}

void DeviceClock::SetUtcOffset(UtcOffset offset) {
    std::lock_guard guard(hooksMutex);
    auto next = std::make_shared<Hooks>(*hooks);
    next->offset = std::move(offset);
    hooks = std::move(next);
}

DeviceClock::UtcClock DeviceClock::FixedAt(UtcTime utc) {
    return [utc] { return utc; };
}

DeviceClock::UtcClock DeviceClock::FollowFrameClock(UtcTime start) {
    return [start] {
        // Looked up at each call, so a scheduler installed later is followed too; without one the
        // time stands at start.
        platform::rx::IScheduler* scheduler = platform::rx::CurrentScheduler();
        return scheduler ? start + microseconds(scheduler->UnscaledNowMicros()) : start;
    };
}

DeviceClock::UtcOffset DeviceClock::FixedOffset(std::chrono::seconds offset) {
    return [offset](UtcTime) { return offset; };
}

std::chrono::seconds DeviceClock::SystemOffset(UtcTime utc) {
    std::time_t seconds = system_clock::to_time_t(utc);
    std::tm local{};
    // A moment that cannot be broken down gets offset 0, so its local time equals UTC.
    if (!::localtime_r(&seconds, &local)) {
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace foundation
