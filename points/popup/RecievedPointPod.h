#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/award/AwardDecision.h"
#include "points/award/PointRepository.h"
#include "points/award/RewardPointType.h"
#include "points/balance/BalanceData.h"
#include "points/balance/BalancePod.h"
#include "points/balance/UserRewardPointBean.h"
#include "points/balance/UserRewardPointPod.h"

#include <cstdint>
#include <optional>
#include <string>

namespace points {

// The one award operation every feature calls. The local check of period and cap only saves a
// call: the backend checks again inside its transaction and decides what is credited.
class RecievedPointPod : public foundation::PodProviderComponent {
public:
    RecievedPointPod();
    void Ping() override {}

    // The points credited (0 when the local check finds the period's cap reached), delivered on
    // the main thread. Reads the counter and the rule together when subscribed.
    platform::rx::Observable<int32_t> RecievedPoint(RewardPointType type, std::string reference);
    // The backend request alone, without the local check.
    platform::rx::Observable<int32_t> RecievedPointReward(RewardPointType type, std::string reference);

    // The local check: no counter -> Send; counter without rule -> MissingRule; otherwise by the
    // rule's period against now (local), then the cap.
    static AwardDecision Decide(const std::optional<UserRewardPointBean>& counter, const std::optional<BalanceData>& rule,
                                foundation::DateTime now);
    // Whether the counter's lastTimestamp lies in an earlier period than now.
    static bool IsNewPeriod(BalancePointType period, foundation::DateTime lastTimestamp, foundation::DateTime now);

    static constexpr const char* MISSING_RULE_MESSAGE = "No earning rule for ";

private:
    PointRepository& pointRepository;
    UserRewardPointPod& userRewardPointPod;
    BalancePod& balancePod;
};

} // namespace points
