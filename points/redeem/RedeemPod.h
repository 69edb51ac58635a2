#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "points/redeem/RedeemBean.h"

#include <optional>
#include <vector>

namespace points {

class RedeemRepository;

// The user's redeems as last delivered, which the reward tiles test.
class RedeemPod : public foundation::PodProviderComponent {
public:
    RedeemPod();
    void Ping() override {}

    // The repository's list; each delivered list is kept in redeemList (a failure keeps the last).
    platform::rx::Observable<std::vector<RedeemBean>> GetRedeemList();

    // No list until the first read.
    platform::rx::ReactiveProperty<std::optional<std::vector<RedeemBean>>> redeemList{std::nullopt};

private:
    RedeemRepository& redeemRepository;
};

} // namespace points
