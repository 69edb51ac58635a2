#pragma once

namespace home {

// The part of the day the greeting speaks of.
enum class GreetingState {
    Morning = 0,
    Afternoon = 1,
    Evening = 2,
};

} // namespace home
