// The redeem-code panel when a code cannot be drawn: the image of the code before never stays
// under the new code's text, and the code shows as text with an error in the image's place.

#include "tests/points/RewardScreenFixture.h"

#include "foundation/providers/PodProvider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/redeem/RewardRedeemCodePanelPod.h"
#include "points/redeem/RewardRedeemCodePanelView.h"

using namespace points;

namespace {

using RedeemCodePanelTest = RewardScreenFixture;

TEST_F(RedeemCodePanelTest, ACodeThatCannotBeDrawnShowsAsTextWithAnErrorAndNoEarlierImage) {
    Open(0);
    RewardBean reward;
    reward.title = "คูปองชานมไข่มุก 1 แก้ว";
    reward.imageUrl = std::string("https://") + foundation::DownloadManager::LOCAL_ASSET_HOST + "/reward_bubble_tea.png";
    reward.countdown = 600;
    foundation::PodProvider::Instance().Get<RewardPanelPod>().SetCurrentRewardCell(reward);
    Go("Reward/RewardCodePanel/Enter");
    auto& panel = *panels.reward->rewardRedeemCodePanelView.Get();
    auto& pod = foundation::PodProvider::Instance().Get<RewardRedeemCodePanelPod>();
    struct Case {
        const char* code;
        bool qr;
        bool barcode;
    };
    // Code 39 has no "_" and no Thai letters; nothing draws an empty code.
    for (const Case& c : {Case{"FIRST123", true, true}, Case{"ABC_123", true, false}, Case{"NEXT42", true, true},
                          Case{"รหัส", true, false}, Case{"", false, false}, Case{"LAST9", true, true}}) {
        SCOPED_TRACE(c.code);
        const uint64_t qrBefore = panel.qrCodeImage->SpriteId();
        pod.SetRedeemCode(c.code);
        Settle();
        EXPECT_EQ(panel.qrCodeImage->HasSprite(), c.qr);
        EXPECT_EQ(panel.barCodeImageView->HasSprite(), c.barcode);
        if (c.qr) {
            EXPECT_NE(panel.qrCodeImage->SpriteId(), qrBefore);
        }
        EXPECT_EQ(panel.qrCodeErrorText->GetSceneObject().ActiveSelf(), !c.qr);
        EXPECT_EQ(panel.barCodeErrorText->GetSceneObject().ActiveSelf(), !c.barcode);
        EXPECT_EQ(panel.barcodeGenerateText->GetText(), c.code);
        EXPECT_EQ(panel.qrCodeGenerateText->GetText(), std::string(RewardRedeemCodePanelView::QR_CAPTION_PREFIX) + c.code);
        if (!c.barcode && c.qr) {
            ASSERT_TRUE(Press("Reward", "BarcodeTab"));
            Shot("reward_code_render_error");
            ASSERT_TRUE(Press("Reward", "QRTab"));
        }
    }
}

} // namespace
