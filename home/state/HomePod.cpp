/*
 * Keeps the section and the action state in reactive properties and derives the greeting from the
 * clock; the constructor's subscription links the two, ending the action on a move away from Home.
 */
#include "home/state/HomePod.h"

#include <chrono>

namespace home {

HomePod::HomePod() {
    leavingHome = homeState.AsObservable().Subscribe([this](HomeState state) {
        if (state != HomeState::Home) {
            ChangeActionState(HomeActionState::None);
        }
    });
}

HomePod::~HomePod() { leavingHome.Dispose(); }

void HomePod::ChangeState(HomeState state) { homeState.SetValue(state); }

void HomePod::ChangeActionState(HomeActionState state) { homeActionState.SetValue(state); }

platform::rx::Observable<GreetingState> HomePod::GetTimeNow() const {
    return dateService.GetToday().Select([](const foundation::DateTime& now) {
        // Flooring to whole days gives midnight, and the cast drops the minutes: 14:35 becomes 14,
        // so Afternoon.
        auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
        return GreetingStateOf(static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count()));
    });
}

GreetingState HomePod::GreetingStateOf(int hour) {
    if (hour >= 6 && hour <= 11) {
        return GreetingState::Morning;
    }
    if (hour >= 12 && hour <= 17) {
        return GreetingState::Afternoon;
    }
    // Covers both ends of the day, 18 to 23 and 0 to 5.
    return GreetingState::Evening;
}

} // namespace home
