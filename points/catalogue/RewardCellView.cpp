/*
 * Binds a reward to a tile and works out the state the tile shows. Init fills the pods and the
 * bean first, because the picture, the state and the click action all read those members. The
 * state depends on the current time, so SetStatusRewards subscribes to the pod's clock and Decide
 * runs on what it delivers, weighing the dates, the stock and then the user's redeems.
 */
#include "points/catalogue/RewardCellView.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/downloads/PictureLoader.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/redeem/RedeemPod.h"
#include "points/rewards/RewardTextExtension.h"

namespace points {

namespace {
constexpr platform::runtime::Color WHITE{1, 1, 1, 1};
}

void RewardCellView::Init(const RewardBean& bean) {
    rewardPanelPod = &foundation::PodProvider::Instance().Get<RewardPanelPod>();
    redeemPod = &foundation::PodProvider::Instance().Get<RedeemPod>();
    rewardBean = bean;
    if (title) title->SetText(bean.title);
    if (redeemPoint) redeemPoint->SetText(std::to_string(bean.redeemPoint));
    DownloadImage();
    SetStatusRewards();
    ButtonListener();
}

void RewardCellView::DownloadImage() {
    // Ended with the tile (OnDestroy) or by the next binding.
    download.Set(foundation::PictureLoader::Instance().Show(rewardBean.imageUrl, thumbnailImage, texture));
}

void RewardCellView::OnDestroy() { download.Dispose(); }

void RewardCellView::SetStatusRewards() {
    // The error path may lead to a retry that runs much later, when the tile is gone, so it holds
    // a handle it can test and not this.
    auto alive = platform::runtime::Handle<RewardCellView>(this);
    rewardPanelPod->GetCurrentDateTime()
        .Subscribe([this](const foundation::DateTime& now) { Decide(now); },
                   [alive](std::exception_ptr error) {
                       foundation::APILoading::Instance().HideAPILoading();
                       foundation::ErrorFactory::Instance().CheckErrorString(
                           error, [alive] { if (auto* tile = alive.Get()) tile->SetStatusRewards(); });
                   })
        .AddTo(*this);
}

void RewardCellView::Decide(foundation::DateTime now) {
    // Undoes what an earlier reward left on a reused tile; the branches below only switch things
    // on.
    if (comingSoonOverlay) comingSoonOverlay->SetActive(false);
    if (statusOverlay) statusOverlay->SetActive(false);
    if (thumbnailImage) thumbnailImage->SetColor(WHITE);
    const RewardBean& bean = rewardBean;
    // Stock is compared with 0 alone, so a negative stock also counts as available; 0 while
    // running gives OutOfStock.
    const bool running = bean.startTime < bean.endTime && now < bean.endTime;
    if (now < bean.startTime) {
        SetStatusAndExpText(RewardState::ComingSoon);
        if (comingSoonOverlay) comingSoonOverlay->SetActive(true);
    } else if (running && bean.stock != 0) {
        SetStatusAndExpText(RewardState::Normal);
    } else if (running) {
        SetStatusAndExpText(RewardState::OutOfStock);
        SetActiveExp(true, OutOfStockSprite, TransparentColor);
    } else if (now > bean.endTime) {
        SetStatusAndExpText(RewardState::Expired);
        SetActiveExp(true, ExpiredSprite, TransparentColor);
    }
    // At now == end exactly the tile keeps the state it had.
    const auto& redeems = redeemPod->redeemList.Value();
    // Comes last so that a redeemed reward ends as Redeemed whatever its dates or stock gave; with
    // no redeem list yet the test is skipped.
    if (redeems) {
        for (const RedeemBean& redeem : *redeems) {
            if (redeem.rewardUid == bean.rewardUniqueID) {
                SetStatusAndExpText(RewardState::Redeemed);
                SetActiveExp(true, RedeemedSprite, TransparentColor);
                break;
            }
        }
    }
}

// The text depends on the bean's dates alone, not on status; the month names come from the pod
// through the callback.
void RewardCellView::SetStatusAndExpText(RewardState status) {
    statusState = status;
    if (dateTime) {
        RewardPanelPod* pod = rewardPanelPod;
        dateTime->SetText(RewardTextExtension::PeriodText(rewardBean.startTime, rewardBean.endTime,
                                                          [pod](const std::string& month) { return pod->GetThaiMonth(month); }));
    }
}

// color tints the picture beneath the badge; Decide passes TransparentColor, whose default alpha
// of 0.45 fades it.
void RewardCellView::SetActiveExp(bool active, const RewardBadge& image, platform::runtime::Color color) {
    if (statusOverlay) statusOverlay->SetActive(active);
    if (statusImage) statusImage->SetColor(image.color);
    if (statusLabel) statusLabel->SetText(image.text);
    if (thumbnailImage) thumbnailImage->SetColor(color);
}

void RewardCellView::ButtonListener() {
    if (!CellButton) {
        return;
    }
    // A reused tile keeps one action: the one for the reward it shows now.
    if (clickListener != 0) CellButton->RemoveListener(clickListener);
    // The lambda reads the members at tap time, so it sends the state Decide set last. Publishing
    // precedes the navigation, so the chosen reward is out before the next panel's node is
    // entered.
    clickListener = CellButton->AddListener([this] {
        foundation::AnalyticManager::Instance().LogEvent("click_reward");
        rewardPanelPod->SetCurrentRewardCell(rewardBean);
        rewardPanelPod->SetCurrentRewardStatus(statusState);
        if (!detailNodeName.empty()) foundation::HomeGraphStateController::Instance().GotoNodeByName(detailNodeName);
    });
}

} // namespace points
