/*
 * Shows the chosen reward and takes the user through redeeming it. Init subscribes to the shared
 * reward panel pod: a new selection refills the texts, picture and button listener, while a new
 * state sets the button, badge and status word. A press checks the balance and asks for
 * confirmation, then Redeem calls the backend under the loading overlay. Success stores the code
 * and moves to the code screen; failure goes to the error dialog with a way to try again.
 */
#include "points/redeem/RewardDetailPanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/analytics/AnalyticManager.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/downloads/PictureLoader.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/redeem/RewardDetailLayout.h"
#include "points/redeem/RewardRedeemCodePanelPod.h"
#include "points/rewards/RewardStateColor.h"
#include "points/rewards/RewardTextExtension.h"

namespace points {

using foundation::LocalizeManager;

// Normal, like a value outside the listed states, ends at "", so callers can turn the result into
// a string without a null check.
const char* RewardDetailPanelView::StatusWord(RewardState state) {
    switch (state) {
    case RewardState::Expired: return EXPIRED_TEXT;
    case RewardState::OutOfStock: return OUT_OF_STOCK_TEXT;
    case RewardState::Redeemed: return REDEEMED_TEXT;
    case RewardState::ComingSoon: return COMING_SOON_TEXT;
    case RewardState::Normal: break;
    }
    return "";
}

void RewardDetailPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    rewardPanelPod = &provider.Get<RewardPanelPod>();
    rewardRedeemCodePanelPod = &provider.Get<RewardRedeemCodePanelPod>();
    userPod = &provider.Get<accounts::UserPod>();
    pod = std::make_unique<RewardDetailPanelPod>();
    // AddTo ties both subscriptions to this component's life, which is what lets their lambdas
    // capture this.
    rewardPanelPod->CurrentSelectRewardCellData.AsObservable()
        .Subscribe([this](const RewardBean& bean) {
            // The bean is stored before the listener is attached, because a press takes the price
            // and remark from rewardBean and only the id from the listener.
            SetData(bean);
            AddRedeemButtonListener(bean.rewardUniqueID);
        })
        .AddTo(*this);
    rewardPanelPod->CurrentRewardState.AsObservable()
        .Subscribe([this](RewardState state) {
            const bool normal = state == RewardState::Normal;
            // Only a Normal reward can be redeemed; in the other states the button is off and the
            // badge gives the reason.
            SetButtonRedeem(normal);
            if (statusBadge) statusBadge->SetColor(RewardStateColor(state));
            SetStatusText(!normal, StatusWord(state));
        })
        .AddTo(*this);
}

void RewardDetailPanelView::SetData(const RewardBean& bean) {
    // Copied first, since DownloadImage and later the button's listener read the member, not the
    // argument.
    rewardBean = bean;
    if (titleText) titleText->SetText(bean.title);
    if (redeemText) redeemText->SetText(std::to_string(bean.redeemPoint));
    if (descriptionText) descriptionText->SetText(RewardTextExtension::LineBreaks(bean.description));
    if (conditionText) conditionText->SetText(RewardTextExtension::LineBreaks(bean.condition));
    if (remarkText) remarkText->SetText(RewardTextExtension::FormatRemark(bean.remark, bean.countdown));
    if (expText) {
        RewardPanelPod* panel = rewardPanelPod;
        expText->SetText(RewardTextExtension::PeriodText(bean.startTime, bean.endTime,
                                                         [panel](const std::string& month) { return panel->GetThaiMonth(month); }));
    }
    DownloadImage();
    // Must follow all the texts above, because the rows are placed by the height each text needs.
    FitContent();
    // 1 is the top of the scroll range. Without this a newly chosen reward would open wherever the
    // last one had been scrolled to.
    if (contentScroll) contentScroll->SetVerticalNormalizedPosition(1);
}

void RewardDetailPanelView::FitContent() {
    if (contentScroll && contentScroll->Content()) RewardDetailLayout::Fit(contentScroll->Content()->GetSceneObject());
}

void RewardDetailPanelView::DownloadImage() {
    // Setting the serial disposable also disposes the previous reward's download, so at most one
    // is held.
    download.Set(foundation::PictureLoader::Instance().Show(rewardBean.imageUrl, thumbnailImage, texture));
}

void RewardDetailPanelView::OnDestroy() { download.Dispose(); }

void RewardDetailPanelView::AddRedeemButtonListener(const std::string& rewardUniqueID) {
    if (!redeemButton) {
        return;
    }
    // Without the removal, each selection would add one more listener, and a single press would
    // then act for every reward chosen so far. 0 means none has been attached yet.
    if (redeemListener != 0) redeemButton->RemoveListener(redeemListener);
    redeemListener = redeemButton->AddListener([this, rewardUniqueID] {
        auto user = userPod->GetUserBean();
        // With no user record the balance counts as 0, so a reward with a price leads to the
        // not-enough dialog.
        const int64_t balance = user ? user->point : 0;
        // Compared at the time of the press, so points earned since the panel opened count. A
        // balance equal to the price is enough: 100 against 100 goes on, 99 does not.
        if (balance < rewardBean.redeemPoint) {
            auto dialog = foundation::AlertDialog::ShowConfirmPopup(
                LocalizeManager::GetLocalize("reward_redeem_not_enough_point_header_text"),
                RewardTextExtension::Format(LocalizeManager::GetLocalize("reward_redeem_not_enough_point_desc_text"), {}),
                [] {}, LocalizeManager::GetLocalize("reward_redeem_not_enough_point_confirm_button_text"));
            if (dialog) dialog->SetSizeMessage(NOT_ENOUGH_MESSAGE_SIZE);
            return;
        }
        // The dialog may still be open when the view is gone, so its answer goes through a handle
        // and does nothing if that comes back empty.
        auto alive = platform::runtime::Handle<RewardDetailPanelView>(this);
        foundation::AlertDialog::ShowYesNoPopup(
            LocalizeManager::GetLocalize("reward_redeem_enough_point_header_text"),
            RewardTextExtension::FormatRemark(rewardBean.remark, rewardBean.countdown),
            [alive, rewardUniqueID] { if (auto* view = alive.Get()) view->Redeem(rewardUniqueID); }, [] {},
            LocalizeManager::GetLocalize("reward_redeem_enough_point_confirm_button_text"),
            LocalizeManager::GetLocalize("reward_redeem_enough_point_cancel_button_text"));
    });
}

// Runs after the confirmation and again on each retry, so every attempt logs its own event and
// raises the loading overlay again.
void RewardDetailPanelView::Redeem(const std::string& rewardUniqueID) {
    foundation::AnalyticManager::Instance().LogEvent("reward_redeem");
    platform::runtime::Log::Info("Reward Unique ID : " + rewardUniqueID);
    foundation::APILoading::Instance().ShowAPILoading(true);
    auto alive = platform::runtime::Handle<RewardDetailPanelView>(this);
    pod->RedeemReward(rewardUniqueID)
        .Subscribe(
            [this](const std::string& code) {
                // The code is stored before the move to the code screen, so it is already there
                // when that screen opens.
                rewardRedeemCodePanelPod->SetRedeemCode(code);
                foundation::APILoading::Instance().HideAPILoading(
                    true, [] { foundation::HomeGraphStateController::Instance().GotoNodeByName(CODE_PANEL_NODE); });
            },
            [alive, rewardUniqueID](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // Sold out since the list was read: the button goes off as on an out-of-stock tile.
                const auto* refusal = foundation::BackendErrorExtension::FindFirst<foundation::ErrorObject>(error);
                // Errors that carry no ErrorObject, or another code, leave the reward's state
                // alone and go only to the error dialog.
                if (auto* view = alive.Get(); view && refusal && refusal->ErrorCode() == OUT_OF_STOCK_CODE) {
                    // Goes through the pod instead of straight to the button, so that the button,
                    // badge and word change together in Init's subscription.
                    view->rewardPanelPod->SetCurrentRewardStatus(RewardState::OutOfStock);
                }
                // A retry repeats the call with the same id, without a second balance check or
                // confirmation.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [alive, rewardUniqueID] {
                    if (auto* view = alive.Get()) view->Redeem(rewardUniqueID);
                });
            })
        .AddTo(*this);
}

void RewardDetailPanelView::SetButtonRedeem(bool active) {
    if (redeemButton) redeemButton->SetInteractable(active);
}

void RewardDetailPanelView::SetStatusText(bool active, const std::string& text) {
    if (statusText) {
        statusText->SetText(text);
        statusText->GetSceneObject().SetActive(active);
        if (statusBadge) statusBadge->GetSceneObject().SetActive(active);
        // Showing or hiding the badge moves each row below it, so the content has to be stacked
        // again.
        FitContent();
    }
}

} // namespace points
