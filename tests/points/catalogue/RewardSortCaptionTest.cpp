// The sort drop-down's caption and the list's order after a log-out and a new sign-in in the
// same run: a new home scene with new views over the run's pods.

#include "tests/points/RewardScreenFixture.h"

#include "foundation/localisation/LocalizeManager.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardListPanelPod.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/catalogue/RewardSortDropdown.h"
#include "points/catalogue/RewardTopPanelView.h"

#include <string>
#include <vector>

using namespace points;

namespace {

class RewardSortCaptionTest : public RewardScreenFixture {
protected:
    std::vector<std::string> Order() {
        std::vector<std::string> ids;
        for (const RewardCellData& row : panels.reward->rewardListPanelView->rewardScrollView->CellData()) {
            for (const RewardBean& bean : row.rewardBeanList) ids.push_back(bean.rewardUniqueID);
        }
        return ids;
    }
    RewardSortDropdown& Dropdown() { return *panels.reward->rewardTopPanelView->sortDropdown.Get(); }
    void Choose(int option) {
        ASSERT_TRUE(Press("Reward", "Sort"));
        ASSERT_TRUE(Press("Reward", "SortOption" + std::to_string(option)));
    }
    // What the user reads on the caption.
    bool CaptionReads(const char* key) {
        return Dropdown().captionText->GetText().rfind(foundation::LocalizeManager::GetLocalize(key), 0) == 0;
    }
    // A new home scene of the same run, as after a log-out and a new sign-in.
    void NewHomeScene() {
        Go("Reward/Close/Hide");
        auto load = runtime.Scenes().LoadSceneAsync(SCENE);
        PumpUntil([&] { return load->IsDone(); });
        runtime.Step(2);
        panels.reward->Init();
        panels.history->Init();
        Go("Reward/RewardListPanel/Enter");
    }
};

TEST_F(RewardSortCaptionTest, TheCaptionAndTheOrderAgreeInANewHomeScene) {
    Open(120);
    Go("Reward/RewardListPanel/Enter");
    const std::vector<std::string> newestFirst = Order();
    Choose(3); // lowest points first
    const std::vector<std::string> cheapestFirst = Order();
    ASSERT_NE(cheapestFirst, newestFirst);
    EXPECT_TRUE(CaptionReads("reward_sort_point_asc"));

    NewHomeScene();
    EXPECT_EQ(Order(), cheapestFirst);
    EXPECT_EQ(Dropdown().Value(), 3);
    EXPECT_TRUE(CaptionReads("reward_sort_point_asc")) << Dropdown().captionText->GetText();
    Shot("reward_sort_after_new_sign_in");

    // The first option, which the new caption would have claimed, sorts the list.
    Choose(0);
    EXPECT_EQ(Order(), newestFirst);
    EXPECT_TRUE(CaptionReads("reward_sort_start_date_des"));
}

} // namespace
