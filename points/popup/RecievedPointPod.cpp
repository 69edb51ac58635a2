/*
 * Spares the backend award calls that the user's own records already rule out. RecievedPoint reads
 * the user's counter and the earning rule together, gives both to Decide with the device's current
 * time, and turns the verdict into 0, an error or the backend call. Decide asks IsNewPeriod
 * whether the stored count still applies before it looks at the cap. RecievedPointReward skips all
 * of this and goes straight to the repository.
 */
#include "points/popup/RecievedPointPod.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/rx/Combinators.h"
#include "platform/rx/Factories.h"
#include "points/award/RewardPointTypeExtension.h"

#include <utility>

namespace points {

using foundation::DateTime;
using foundation::DateTimeExtension;

RecievedPointPod::RecievedPointPod()
    : pointRepository(foundation::RepositoryProvider::Instance().Get<PointRepository>()),
      userRewardPointPod(foundation::PodProvider::Instance().Get<UserRewardPointPod>()),
      balancePod(foundation::PodProvider::Instance().Get<BalancePod>()) {}

platform::rx::Observable<int32_t> RecievedPointPod::RecievedPoint(RewardPointType type, std::string reference) {
    using Pair = std::pair<std::optional<UserRewardPointBean>, std::optional<BalanceData>>;
    // Zip waits for a value from each read, so Decide never sees half the data. An error in either
    // read ends the stream before an award is sent.
    auto reads = platform::rx::Zip(userRewardPointPod.GetUserRewardPoint(type, reference), balancePod.GetUserBalance(type),
                                   [](const std::optional<UserRewardPointBean>& counter,
                                      const std::optional<BalanceData>& rule) { return Pair(counter, rule); });
    PointRepository* repository = &pointRepository;
    return reads.SelectMany([repository, type, reference](const Pair& read) -> platform::rx::Observable<int32_t> {
        // Both reads are delivered on the main thread, so the decision and the call start there.
        switch (Decide(read.first, read.second, foundation::DeviceClock::Now())) {
        case AwardDecision::Capped:
            return platform::rx::Return<int32_t>(0);
        case AwardDecision::MissingRule:
            return platform::rx::Throw<int32_t>(foundation::BackendErrorExtension::PlainError(
                MISSING_RULE_MESSAGE + RewardPointTypeExtension::ToBackendName(type)));
        case AwardDecision::Send:
            break;
        }
        return repository->RecievedPointReward(type, reference);
    });
}

platform::rx::Observable<int32_t> RecievedPointPod::RecievedPointReward(RewardPointType type, std::string reference) {
    return pointRepository.RecievedPointReward(type, reference);
}

AwardDecision RecievedPointPod::Decide(const std::optional<UserRewardPointBean>& counter,
                                       const std::optional<BalanceData>& rule, DateTime now) {
    if (!counter) {
        return AwardDecision::Send; // first award of the pair: the backend decides, rule or not
    }
    if (!rule) {
        return AwardDecision::MissingRule;
    }
    // EveryTime leaves before the cap test, so the rule's count does not limit it here.
    if (rule->balancePointType == BalancePointType::EveryTime) {
        return AwardDecision::Send;
    }
    // A count from an earlier period is out of date, so it must not reach the cap test below.
    if (IsNewPeriod(rule->balancePointType, counter->lastTimestamp, now)) {
        return AwardDecision::Send;
    }
    // The count belongs to the current period here: with a rule count of 3, a counter at 2 gives
    // Send and one at 3 gives Capped.
    return counter->count >= rule->count ? AwardDecision::Capped : AwardDecision::Send;
}

bool RecievedPointPod::IsNewPeriod(BalancePointType period, DateTime lastTimestamp, DateTime now) {
    switch (period) {
    case BalancePointType::EveryTime:
        return true;
    case BalancePointType::Daily:
        // Compares calendar dates, not 24 hours: an award at 23:59 and a check at 00:01 lie in
        // different periods.
        return !DateTimeExtension::IsSameDate(now, lastTimestamp);
    case BalancePointType::Weekly:
        // Weeks begin on Sunday. On a Wednesday, an award from the Saturday before is in an
        // earlier week, while one at the very start of that Sunday is in the current one.
        return lastTimestamp < DateTimeExtension::StartOfWeek(now, std::chrono::Sunday);
    case BalancePointType::Monthly:
        return lastTimestamp < DateTimeExtension::StartOfMonth(now);
    case BalancePointType::Once:
        // A Once counter never starts afresh, so its cap holds for good.
        break;
    }
    return false; // Once, and anything outside the five periods
}

} // namespace points
