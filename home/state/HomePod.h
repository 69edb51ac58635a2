#pragma once

#include "foundation/dates/DateService.h"
#include "foundation/providers/PodProviderComponent.h"
#include "home/state/GreetingState.h"
#include "home/state/HomeActionState.h"
#include "home/state/HomeState.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace home {

// The home screen's state for the whole run: the section shown and what the home panel is doing.
// Leaving Home for any section ends the greeting (action state None); coming back keeps None.
class HomePod : public foundation::PodProviderComponent {
public:
    HomePod();
    ~HomePod() override;
    void Ping() override {}

    void ChangeState(HomeState homeState);
    void ChangeActionState(HomeActionState homeActionState);
    // At each subscription: the part of the day for the current local time, then completion.
    platform::rx::Observable<GreetingState> GetTimeNow() const;
    // 6 to 11 Morning, 12 to 17 Afternoon, every other hour Evening.
    static GreetingState GreetingStateOf(int hour);

    platform::rx::ReactiveProperty<HomeState> homeState{HomeState::Home};
    platform::rx::ReactiveProperty<HomeActionState> homeActionState{HomeActionState::Greeting};
    // The greeting has been started since the last sign-in; log-out clears it.
    bool isGreeting = false;

private:
    foundation::DateService dateService;
    platform::rx::Disposable leavingHome;
};

} // namespace home
