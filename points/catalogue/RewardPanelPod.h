#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "points/catalogue/RewardPanelState.h"
#include "points/rewards/RewardBean.h"
#include "points/rewards/RewardState.h"

#include <string>

namespace points {

class RewardRepository;

// The reward screen's state for the run; the navigation rule "Reward" drives the view, a tile
// publishes the chosen reward and its state to the detail and code panels.
class RewardPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void ChangeCurrentRewardPanelState(RewardPanelState state) { CurrentRewardPanelState.SetValue(state); }
    void SetCurrentRewardStatus(RewardState state) { CurrentRewardState.SetValue(state); }
    // Only the views subscribed at this moment receive the bean.
    void SetCurrentRewardCell(const RewardBean& bean) { CurrentSelectRewardCellData.OnNext(bean); }

    // At subscription: the current local date and time, then completion.
    platform::rx::Observable<foundation::DateTime> GetCurrentDateTime() const;
    // "1" to "12" -> the Thai month abbreviation.
    std::string GetThaiMonth(const std::string& month) const;

    void Ping() override {}

    platform::rx::ReactiveProperty<RewardPanelState> CurrentRewardPanelState{RewardPanelState::Close};
    platform::rx::ReactiveProperty<RewardState> CurrentRewardState{RewardState::Normal};
    platform::rx::Subject<RewardBean> CurrentSelectRewardCellData;

private:
    // Taken at first use: the navigation hub makes this pod before anything reads the backend.
    RewardRepository& Repository() const;

    mutable RewardRepository* rewardRepository = nullptr;
};

} // namespace points
