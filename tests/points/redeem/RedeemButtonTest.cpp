// "แลกเลย" on the detail takes taps only for a reward this user can redeem now: never for one
// already redeemed, out of stock, ended or not begun, also when the backend is the one to say so.

#include "tests/points/RewardScreenFixture.h"

#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardCellDataView.h"
#include "points/catalogue/RewardCellView.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/redeem/RedeemRepository.h"
#include "points/redeem/RewardDetailPanelView.h"

using namespace points;
using platform::backend::Value;

namespace {

class RedeemButtonTest : public RewardScreenFixture {
protected:
    // Opens the detail from the reward's tile, scrolling the list to it.
    void Choose(const std::string& id) {
        Go("Reward/RewardListPanel/Show");
        auto* scroll = panels.reward->rewardListPanelView->rewardScrollView->GetScrollView();
        for (float position : {1.0f, 0.5f, 0.0f}) {
            scroll->SetVerticalNormalizedPosition(position);
            Settle();
            for (auto* cell : panels.reward->rewardListPanelView->rewardScrollView->GetCells()) {
                auto& row = static_cast<RewardCellDataView&>(*cell);
                for (auto* tile : {row.cell_1.Get(), row.cell_2.Get()}) {
                    if (cell->GetSceneObject().ActiveSelf() && tile && tile->GetSceneObject().ActiveSelf() &&
                        tile->Bean().rewardUniqueID == id) {
                        tile->CellButton->OnTap();
                        Settle();
                        return;
                    }
                }
            }
        }
        ADD_FAILURE() << "no tile for " << id;
    }
    RewardDetailPanelView& Detail() { return *panels.reward->rewardDetailPanelView.Get(); }
};

TEST_F(RedeemButtonTest, RedeemNowTakesTapsOnlyForARewardThatCanBeRedeemed) {
    Open(500);
    auto redeemed = Await(foundation::RepositoryProvider::Instance().Get<RedeemRepository>().RedeemReward("reward_sticker_set"));
    ASSERT_FALSE(redeemed.error) << Message(redeemed.error);
    Go("Reward/RewardListPanel/Enter");
    struct Case {
        const char* id;
        bool takesTaps;
        const char* status;
    };
    // Two in a row with the same state, and a redeemable one between the others.
    for (const Case& c : {Case{"reward_sticker_set", false, "ใช้สิทธิ์แล้ว"}, Case{"reward_movie_ticket", false, "สิทธิ์เต็มแล้ว"},
                          Case{"reward_bubble_tea", true, ""}, Case{"reward_movie_ticket", false, "สิทธิ์เต็มแล้ว"},
                          Case{"reward_music_month", false, "หมดอายุ"}, Case{"reward_plant_kit", false, "เร็วๆนี้"},
                          Case{"reward_headphones", true, ""}, Case{"reward_sticker_set", false, "ใช้สิทธิ์แล้ว"}}) {
        SCOPED_TRACE(c.id);
        Choose(c.id);
        EXPECT_EQ(Detail().redeemButton->IsInteractable(), c.takesTaps);
        EXPECT_EQ(Detail().statusText->GetSceneObject().ActiveSelf(), !c.takesTaps);
        if (!c.takesTaps) {
            EXPECT_EQ(Detail().statusText->GetText(), c.status);
        }
    }
    Shot("reward_detail_redeemed");

    // Sold out while the detail was open: the backend's answer turns the button off.
    Choose("reward_bubble_tea");
    embedded->Store().Merge("rewards/reward_bubble_tea", {{"stock", Value(0)}});
    ASSERT_TRUE(Press("Reward", "Redeem"));
    ASSERT_TRUE(DialogProbe::Press(runtime, foundation::LocalizeManager::GetLocalize("reward_redeem_enough_point_confirm_button_text")));
    Settle();
    auto dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().code, "ErrorCode:3108");
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs.front().buttons.front()));
    Settle();
    EXPECT_FALSE(Detail().redeemButton->IsInteractable());
    EXPECT_EQ(Detail().statusText->GetText(), "สิทธิ์เต็มแล้ว");
}

} // namespace
