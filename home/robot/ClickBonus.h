#pragma once

#include <cstdint>

namespace home {

// The count of taps on the robot's bonus button, kept in the preference "ClickBonus" (absent = 0).
// The tap award is asked for once, when the count reaches exactly AWARD_TAP_COUNT.
class ClickBonus {
public:
    static constexpr const char* KEY = "ClickBonus";
    static constexpr int64_t AWARD_TAP_COUNT = 5000;

    // The stored count (read when the robot view is initialised).
    static int64_t Read();
    // One tap: clickBonus + 1, written and saved at once. True when the count is now exactly
    // AWARD_TAP_COUNT; the count keeps growing past it and is never compared again.
    static bool CountTap(int64_t& clickBonus);
    // Log-out and account deletion: 0, saved with the following save of the store.
    static void Reset();
};

} // namespace home
