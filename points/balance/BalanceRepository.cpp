/*
 * Answers from the cache when it can and otherwise asks BalanceService, storing the result as it
 * passes on the main thread.
 */
#include "points/balance/BalanceRepository.h"

#include "platform/rx/Factories.h"

namespace points {

BalanceRepository::BalanceRepository() : balanceService(std::make_unique<BalanceService>()) {}

platform::rx::Observable<std::vector<BalanceData>> BalanceRepository::GetBalanceData(bool fetch) {
    // An empty list still counts as cached, since the optional is then set. Until a first read has
    // delivered, further requests go to the service too.
    if (cache->balanceList && !fetch) {
        return platform::rx::Return(*cache->balanceList);
    }
    std::shared_ptr<Cache> kept = cache;
    return balanceService->GetAllBalanceListData().ObserveOnMainThread().Do(
        [kept](const std::vector<BalanceData>& list) { kept->balanceList = list; });
}

platform::rx::Observable<PersonalizeTimeBean> BalanceRepository::GetPersonalizeTimeData(bool fetch) {
    if (cache->personalizeTimeTimeBean && !fetch) {
        return platform::rx::Return(*cache->personalizeTimeTimeBean);
    }
    std::shared_ptr<Cache> kept = cache;
    return balanceService->GetAllPersonalizeTimeData().ObserveOnMainThread().Do(
        [kept](const PersonalizeTimeBean& bean) { kept->personalizeTimeTimeBean = bean; });
}

} // namespace points
