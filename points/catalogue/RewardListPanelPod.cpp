/*
 * Reads the catalogue, keeps the list as it came and turns it into sorted rows of two. A new sort
 * order works on the kept list through GetSortAllReward, with no second read, and each sort starts
 * from a copy, so sorting leaves the kept order alone.
 */
#include "points/catalogue/RewardListPanelPod.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/providers/RepositoryProvider.h"
#include "points/rewards/RewardRepository.h"

#include <algorithm>
#include <tuple>

namespace points {

using foundation::DateTime;
using foundation::DateTimeExtension;

RewardListPanelPod::RewardListPanelPod()
    : rewardRepository(foundation::RepositoryProvider::Instance().Get<RewardRepository>()) {}

platform::rx::Observable<std::vector<RewardCellData>> RewardListPanelPod::GetAllReward() {
    RewardListPanelPod* pod = this; // provider-made: lives for the run
    return rewardRepository.GetAllRewardFromDatabase().Select([pod](const std::vector<RewardBean>& list) {
        pod->dateList = list;
        return pod->GetSortAllReward(pod->sortType.Value());
    });
}

std::vector<RewardCellData> RewardListPanelPod::GetSortAllReward(SortType type) const {
    if (!dateList) {
        return {};
    }
    // The clock stream delivers at subscription.
    DateTime now{};
    // now is a local captured by reference, so this holds only while the delivery happens inside
    // Subscribe.
    rewardRepository.GetToday().Subscribe([&now](const DateTime& today) { now = today; });
    return CreateRewardCellData(Sort(*dateList, type, now));
}

std::vector<RewardCellData> RewardListPanelPod::CreateRewardCellData(const std::vector<RewardBean>& data) const {
    std::vector<RewardCellData> rows;
    for (auto& group : Split2Column(data)) {
        rows.push_back(RewardCellData{std::move(group)});
    }
    return rows;
}

// Two stable passes: the first orders by type, the second gathers the groups without disturbing
// that order. With PointAsc, an ended reward of 50 and current ones of 300 and 100 come out as
// 100, 300, 50.
std::vector<RewardBean> RewardListPanelPod::Sort(std::vector<RewardBean> list, SortType type, DateTime now) {
    auto day = [](DateTime time) { return DateTimeExtension::StartOfDay(time); };
    // Each key as a number where smaller comes first; the later keys break ties.
    auto keys = [&](const RewardBean& bean) {
        const auto start = day(bean.startTime).time_since_epoch().count();
        const auto end = day(bean.endTime).time_since_epoch().count();
        // Widened, since every branch below must return the same tuple type.
        const int64_t point = bean.redeemPoint;
        switch (type) {
        case SortType::StartDateAsc: return std::tuple(start, -point);
        case SortType::PointDec: return std::tuple(-point, -start);
        case SortType::PointAsc: return std::tuple(point, -start);
        case SortType::EndDateAsc: return std::tuple(end, -point);
        case SortType::EndDateDec: return std::tuple(-end, -point);
        case SortType::StartDateDes:
        default: return std::tuple(-start, -point);
        }
    };
    std::stable_sort(list.begin(), list.end(), [&](const RewardBean& a, const RewardBean& b) { return keys(a) < keys(b); });
    const DateTime today = day(now);
    // false sorts before true: current is (false, false), upcoming (false, true), ended (true,
    // false). A reward ending today still counts as current for the whole day.
    auto group = [&](const RewardBean& bean) {
        return std::pair(day(bean.endTime) < today, day(bean.startTime) > today); // ended, upcoming
    };
    std::stable_sort(list.begin(), list.end(), [&](const RewardBean& a, const RewardBean& b) { return group(a) < group(b); });
    return list;
}

} // namespace points
