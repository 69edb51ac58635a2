#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "points/catalogue/RewardCellData.h"
#include "points/rewards/RewardBean.h"
#include "points/rewards/SortType.h"

#include <optional>
#include <vector>

namespace points {

class RewardRepository;

// The catalogue as last read, its order and its rows of two.
class RewardListPanelPod : public foundation::PodProviderComponent {
public:
    RewardListPanelPod();
    void Ping() override {}

    // Reads the catalogue, keeps it in dateList, and gives the rows in the current order.
    platform::rx::Observable<std::vector<RewardCellData>> GetAllReward();
    // The member whose value is index (any other index orders as StartDateDes).
    void ChangeRewardSort(int index) { sortType.SetValue(static_cast<SortType>(index)); }
    // The kept catalogue sorted for today, in rows (none before the first read).
    std::vector<RewardCellData> GetSortAllReward(SortType type) const;
    std::vector<RewardCellData> CreateRewardCellData(const std::vector<RewardBean>& data) const;

    // By the type's two keys, then, stably, the current rewards first, the upcoming next and the
    // ended last (dates without the time of day; today is the local date of now).
    static std::vector<RewardBean> Sort(std::vector<RewardBean> list, SortType type, foundation::DateTime now);

    // Consecutive groups of two, the last one possibly of one.
    template <class T> static std::vector<std::vector<T>> Split2Column(const std::vector<T>& source);

    platform::rx::ReactiveProperty<SortType> sortType{SortType::StartDateDes};
    const std::optional<std::vector<RewardBean>>& DateList() const { return dateList; }

private:
    RewardRepository& rewardRepository;
    std::optional<std::vector<RewardBean>> dateList;
};

template <class T> std::vector<std::vector<T>> RewardListPanelPod::Split2Column(const std::vector<T>& source) {
    std::vector<std::vector<T>> groups;
    groups.reserve((source.size() + 1) / 2);
    for (size_t i = 0; i < source.size(); ++i) {
        if (i % 2 == 0) {
            groups.emplace_back();
        }
        groups.back().push_back(source[i]);
    }
    return groups;
}

} // namespace points
