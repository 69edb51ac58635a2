/*
 * Holds what the reward detail needs between a selection and a redeem: the scene's widgets, the
 * shared pods, the chosen bean and the running picture download. The widgets are handles that may
 * be unset, whereas the pods are plain pointers that stay null until Init runs. The listener id
 * and the download are kept so that the next selection can replace them.
 */
#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/GrpcStatus.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "points/redeem/RewardDetailPanelPod.h"
#include "points/rewards/RewardBean.h"
#include "points/rewards/RewardState.h"

#include <memory>
#include <string>

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Button;
class Image;
class ScrollView;
class Text;
}

namespace points {

class RewardPanelPod;
class RewardRedeemCodePanelPod;

// The chosen reward in full: why it cannot be redeemed, the confirm dialog and the redeem.
class RewardDetailPanelView : public platform::runtime::Component {
public:
    static constexpr const char* CODE_PANEL_NODE = "Reward/RewardCodePanel/Enter";
    // Fixed status words.
    static constexpr const char* EXPIRED_TEXT = "หมดอายุ";
    static constexpr const char* OUT_OF_STOCK_TEXT = "สิทธิ์เต็มแล้ว";
    static constexpr const char* REDEEMED_TEXT = "ใช้สิทธิ์แล้ว";
    static constexpr const char* COMING_SOON_TEXT = "เร็วๆนี้";
    static constexpr int NOT_ENOUGH_MESSAGE_SIZE = 20;
    // The redeem function's resource-exhausted refusal: the reward has run out since the list
    // was read.
    static constexpr int OUT_OF_STOCK_CODE =
        foundation::ErrorCodeBand::REDEEM_FUNCTION + platform::backend::GrpcStatus::RESOURCE_EXHAUSTED;

    // Call once, before the other methods: it fetches the pods they use, and a second call would
    // subscribe twice.
    void Init();
    void SetData(const RewardBean& bean);
    // Takes the place of the listener from the previous selection; without a button it does
    // nothing.
    void AddRedeemButtonListener(const std::string& rewardUniqueID);
    // Sends the request at once. The balance check and the confirmation belong to the button's
    // listener, so a direct call passes them by.
    void Redeem(const std::string& rewardUniqueID);
    void DownloadImage();
    void SetButtonRedeem(bool active);
    // The badge is switched together with the word, but only when statusText is set.
    void SetStatusText(bool active, const std::string& text);

    // The fixed word for a state ("" for Normal).
    static const char* StatusWord(RewardState state);
    // The bean last given to SetData, or a default one before the first selection.
    const RewardBean& Bean() const { return rewardBean; }

    // Scene settings.
    platform::runtime::Handle<platform::ui::Button> redeemButton;
    platform::runtime::Handle<platform::ui::Text> titleText;
    platform::runtime::Handle<platform::ui::Text> redeemText;
    platform::runtime::Handle<platform::ui::Text> descriptionText;
    platform::runtime::Handle<platform::ui::Text> conditionText;
    platform::runtime::Handle<platform::ui::Text> remarkText;
    platform::runtime::Handle<platform::ui::Text> statusText;
    // The badge behind the status word, in the state's colour.
    platform::runtime::Handle<platform::ui::Image> statusBadge;
    platform::runtime::Handle<platform::ui::Text> expText;
    platform::runtime::Handle<platform::ui::Image> thumbnailImage;
    platform::runtime::Handle<platform::ui::ScrollView> contentScroll;

protected:
    // Ends a picture download still running; the subscriptions end through AddTo.
    void OnDestroy() override;

private:
    void FitContent();
    // The three pods belong to PodProvider, so this view must not delete them.
    RewardPanelPod* rewardPanelPod = nullptr;
    RewardRedeemCodePanelPod* rewardRedeemCodePanelPod = nullptr;
    accounts::UserPod* userPod = nullptr;
    // Made by Init and owned here, unlike the pods above.
    std::unique_ptr<RewardDetailPanelPod> pod;
    RewardBean rewardBean;
    // The id to remove from redeemButton at the next selection; 0 while there is no listener.
    int redeemListener = 0;
    platform::rx::SerialDisposable download;
    // A member because the picture can arrive after DownloadImage has returned.
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace points
