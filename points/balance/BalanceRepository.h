#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/award/PersonalizeTimeBean.h"
#include "points/balance/BalanceData.h"
#include "points/balance/BalanceService.h"

#include <memory>
#include <optional>
#include <vector>

namespace points {

// The earning rules and the suggestion timings, read at their first request and then served from
// the cache (a failed read caches nothing). Results are delivered on the main thread. The
// provider holds one; the suggestion engine makes a private one with its own cache.
class BalanceRepository : public foundation::RepositoryProviderComponent {
public:
    BalanceRepository();
    void Ping() override {}

    // The cached list at once unless fetch; otherwise the service's, which becomes the cache.
    platform::rx::Observable<std::vector<BalanceData>> GetBalanceData(bool fetch);
    platform::rx::Observable<PersonalizeTimeBean> GetPersonalizeTimeData(bool fetch);

    const std::optional<std::vector<BalanceData>>& balanceList() const { return cache->balanceList; }
    const std::optional<PersonalizeTimeBean>& personalizeTimeTimeBean() const { return cache->personalizeTimeTimeBean; }

private:
    // Shared with the pending reads, so a read that ends after its repository is harmless.
    struct Cache {
        std::optional<std::vector<BalanceData>> balanceList;
        std::optional<PersonalizeTimeBean> personalizeTimeTimeBean;
    };

    std::unique_ptr<BalanceService> balanceService;
    std::shared_ptr<Cache> cache = std::make_shared<Cache>();
};

} // namespace points
