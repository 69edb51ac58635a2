#pragma once

#include "foundation/dates/DateService.h"
#include "foundation/dates/DateTime.h"
#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/rewards/RewardBean.h"
#include "points/rewards/RewardService.h"

#include <memory>
#include <string>
#include <vector>

namespace points {

// The catalogue, read anew at every request (nothing is kept) and delivered on the main thread,
// and the clock and month names the reward screen shows.
class RewardRepository : public foundation::RepositoryProviderComponent {
public:
    RewardRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<RewardBean>> GetAllRewardFromDatabase();
    platform::rx::Observable<foundation::DateTime> GetToday() const { return dateService.GetToday(); }
    // "1" to "12" -> the Thai abbreviation.
    std::string GetThaiMonth(const std::string& month) const { return dateService.GetThaiMonthAbbreviations(month); }

private:
    std::unique_ptr<RewardService> rewardService;
    foundation::DateService dateService;
};

} // namespace points
