// A reward picture that cannot be loaded, met on every screen that shows it: the tile, the
// detail, the code panel and the history. Each shows the plain placeholder, none raises a dialog,
// the failure is logged once, and the bad body is never kept for a later binding to serve.

#include "tests/points/RewardScreenFixture.h"
#include "tests/platform/net/LoopbackHttpServer.h"
#include "tests/foundation/FoundationFixture.h"

#include "foundation/downloads/PictureLoader.h"
#include "foundation/localisation/LocalizeManager.h"
#include "platform/ui/Image.h"
#include "points/catalogue/RewardCellDataView.h"
#include "points/catalogue/RewardCellView.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/history/HistoryGraph.h"
#include "points/history/HistoryRedeemCellView.h"
#include "points/history/HistoryRedeemPanelView.h"
#include "points/history/HistoryRedeemReuseScrollView.h"
#include "points/redeem/RewardDetailPanelView.h"
#include "points/redeem/RewardRedeemCodePanelView.h"

using namespace points;
using platform::backend::Value;

namespace {

// Gives one reward a picture address whose body is no image and follows that reward from its list
// tile through the detail and the redemption to the history, comparing sprite ids with the
// loader's placeholder at each stop. The address is merged into the embedded store after Open and
// before the list is entered, so the list is built from the changed reward. The stops depend on
// one another: tapping the tile opens the detail, and redeeming there leads to the code panel and
// gives the history its entry.
class RewardPicturesTest : public RewardScreenFixture {
protected:
    RewardCellView* Tile(const std::string& id) {
        // Each scroll cell is a row of two tiles. The row and the tile must both be active, so a
        // reward left in a hidden one does not count as being on screen; nullptr means it is not
        // shown.
        for (auto* cell : panels.reward->rewardListPanelView->rewardScrollView->GetCells()) {
            auto& row = static_cast<RewardCellDataView&>(*cell);
            for (auto* tile : {row.cell_1.Get(), row.cell_2.Get()}) {
                if (cell->GetSceneObject().ActiveSelf() && tile && tile->GetSceneObject().ActiveSelf() &&
                    tile->Bean().rewardUniqueID == id) {
                    return tile;
                }
            }
        }
        return nullptr;
    }
    uint64_t Placeholder() { return foundation::PictureLoader::Instance().Placeholder()->SpriteId(); }
    void ExpectNoDialog(const char* where) {
        auto dialogs = DialogProbe::Dialogs(runtime);
        EXPECT_TRUE(dialogs.empty()) << where << ": " << (dialogs.empty() ? "" : dialogs.front().code);
    }
};

TEST_F(RewardPicturesTest, APictureThatCannotLoadShowsThePlaceholderOnEveryScreenWithoutADialog) {
    LoopbackHttpServer server;
    // The status is 200 and only the body is wrong, so the failure comes from reading the bytes as
    // a picture, not from the HTTP answer.
    server.Set("/bubble_tea.png", 200, "<html>Service unavailable</html>");
    const std::string url = server.Url("/bubble_tea.png");
    LogCapture logs;
    Open(200);
    embedded->Store().Merge("rewards/reward_bubble_tea", {{"imageUrl", Value(url)}});

    Go("Reward/RewardListPanel/Enter");
    ExpectNoDialog("the list");
    RewardCellView* tile = Tile("reward_bubble_tea");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->thumbnailImage->SpriteId(), Placeholder());
    // The control: without a tile that did load, a list giving the placeholder to all its tiles
    // would pass.
    RewardCellView* other = Tile("reward_notebook");
    ASSERT_TRUE(other);
    EXPECT_NE(other->thumbnailImage->SpriteId(), Placeholder()) << "the other pictures load";
    EXPECT_NE(other->thumbnailImage->SpriteId(), 0u);
    Shot("pictures_placeholder_tile");

    tile->CellButton->OnTap();
    Settle();
    ExpectNoDialog("the detail");
    auto& detail = *panels.reward->rewardDetailPanelView.Get();
    EXPECT_EQ(detail.thumbnailImage->SpriteId(), Placeholder());
    Shot("pictures_placeholder_detail");

    // Redeeming raises a confirmation of its own, so the check for stray dialogs waits until that
    // one has been answered.
    ASSERT_TRUE(Press("Reward", "Redeem"));
    ASSERT_TRUE(DialogProbe::Press(runtime, foundation::LocalizeManager::GetLocalize("reward_redeem_enough_point_confirm_button_text")));
    Settle();
    ASSERT_EQ(Node(), "Reward/RewardCodePanel/Enter");
    ExpectNoDialog("the code panel");
    EXPECT_EQ(panels.reward->rewardRedeemCodePanelView->thumbnailImage->SpriteId(), Placeholder());

    Go(HistoryGraph::FROM_HOME);
    ExpectNoDialog("the history");
    auto cells = panels.history->historyRedeemPanelView->reuseScrollView->GetCells();
    ASSERT_FALSE(cells.empty());
    auto& cell = static_cast<HistoryRedeemCellView&>(*cells.front());
    EXPECT_TRUE(cell.bannerImage->GetSceneObject().ActiveSelf()) << "the placeholder takes the picture's place";
    EXPECT_EQ(cell.bannerImage->SpriteId(), Placeholder());
    // The loading mark has to go after a failure too, or the cell would look as if it were still
    // waiting.
    EXPECT_FALSE(cell.lazyLoadIndicator->ActiveSelf());
    Shot("pictures_placeholder_history");

    // Every screen tried the address again and got the same body; it was never kept, and the
    // failure was told once.
    EXPECT_GE(server.Hits("/bubble_tea.png"), 3);
    EXPECT_FALSE(foundation::DownloadManager::Instance().Cache()->Contains(url));
    // The address is part of the text looked for, so the count is for this picture alone: three or
    // more requests, one error line.
    EXPECT_EQ(logs.Count(foundation::PictureLoader::FAILURE_LOG + url, platform::runtime::LogLevel::Error), 1u);
}

} // namespace
