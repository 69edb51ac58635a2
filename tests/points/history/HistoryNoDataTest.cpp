// Each history tab's own no-data robot: shown for its own empty list, never under the other tab.

#include "tests/points/RewardScreenFixture.h"

#include "points/history/HistoryGraph.h"
#include "points/history/HistoryNoDataView.h"
#include "points/history/HistoryRecievedPointPanelView.h"
#include "points/history/HistoryRedeemPanelView.h"

using namespace points;

namespace {

class HistoryNoDataTest : public RewardScreenFixture {
protected:
    bool NoDataShown(const platform::runtime::Handle<HistoryNoDataView>& view) {
        return view && view->noDataObject && view->noDataObject->ActiveInHierarchy();
    }
};

TEST_F(HistoryNoDataTest, EachTabShowsOnlyItsOwnNoDataRobot) {
    Open(0);
    auto& redeem = *panels.history->historyRedeemPanelView.Get();
    auto& received = *panels.history->historyRecievedPointPanelView.Get();
    // No redeems, no points yet.
    Go(HistoryGraph::FROM_HOME);
    EXPECT_TRUE(NoDataShown(redeem.historyNoDataView));
    EXPECT_FALSE(NoDataShown(received.historyNoDataView));
    ASSERT_TRUE(Press("History", "RecievedPointTab"));
    EXPECT_FALSE(NoDataShown(redeem.historyNoDataView)) << "the redeem tab's robot must not show under the points tab";
    EXPECT_TRUE(NoDataShown(received.historyNoDataView));
    Shot("history_points_empty_tab");

    // Points received, still no redeem: the points tab shows its rows alone.
    EXPECT_GT(CreditRegisterBonus(), 0);
    ASSERT_TRUE(Press("History", "RedeemTab"));
    ASSERT_TRUE(Press("History", "RecievedPointTab"));
    EXPECT_FALSE(NoDataShown(redeem.historyNoDataView));
    EXPECT_FALSE(NoDataShown(received.historyNoDataView));
    EXPECT_TRUE(received.reuseScrollView->GetSceneObject().ActiveInHierarchy());
    Shot("history_points_no_redeems");
}

} // namespace
