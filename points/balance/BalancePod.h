#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/award/RewardPointType.h"
#include "points/balance/BalanceData.h"
#include "points/balance/BalanceRepository.h"

#include <memory>
#include <optional>
#include <vector>

namespace points {

// The earning rules for the award: the provider's BalanceRepository, and the last list it gave.
class BalancePod : public foundation::PodProviderComponent {
public:
    BalancePod();
    void Ping() override {}

    // The repository's list, also kept in balanceDataList.
    platform::rx::Observable<std::vector<BalanceData>> GetUserBalanceList(bool fetch);
    // The first rule of that kind from GetUserBalanceList(false); nullopt when there is none.
    platform::rx::Observable<std::optional<BalanceData>> GetUserBalance(RewardPointType type);

    const std::vector<BalanceData>& balanceDataList() const { return *lastList; }

private:
    std::shared_ptr<std::vector<BalanceData>> lastList = std::make_shared<std::vector<BalanceData>>();
    BalanceRepository& balanceRepository;
};

} // namespace points
