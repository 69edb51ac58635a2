#pragma once

#include "points/rewards/RewardBean.h"

#include <vector>

namespace points {

// One row of the reward list: one or two rewards.
class RewardCellData {
public:
    std::vector<RewardBean> rewardBeanList;
};

} // namespace points
