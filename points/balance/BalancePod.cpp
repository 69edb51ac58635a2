/*
 * Passes on the repository's rules while remembering the last list, and finds a single rule by
 * searching that same stream.
 */
#include "points/balance/BalancePod.h"

#include "foundation/providers/RepositoryProvider.h"

namespace points {

BalancePod::BalancePod() : balanceRepository(foundation::RepositoryProvider::Instance().Get<BalanceRepository>()) {}

platform::rx::Observable<std::vector<BalanceData>> BalancePod::GetUserBalanceList(bool fetch) {
    // The callback shares ownership of the list, so it can still write after the pod is gone; a
    // failed read leaves the former list in place.
    std::shared_ptr<std::vector<BalanceData>> kept = lastList;
    return balanceRepository.GetBalanceData(fetch).Do([kept](const std::vector<BalanceData>& list) { *kept = list; });
}

platform::rx::Observable<std::optional<BalanceData>> BalancePod::GetUserBalance(RewardPointType type) {
    return GetUserBalanceList(false).Select([type](const std::vector<BalanceData>& list) -> std::optional<BalanceData> {
        for (const BalanceData& rule : list) {
            if (rule.rewardType == type) {
                return rule;
            }
        }
        return std::nullopt;
    });
}

} // namespace points
