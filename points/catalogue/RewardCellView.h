#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "points/rewards/RewardBadge.h"
#include "points/rewards/RewardBean.h"
#include "points/rewards/RewardState.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace points {

class RedeemPod;
class RewardPanelPod;

// One reward tile: picture, title, cost, period and the reward's state for this user. A click
// publishes the reward and its state to the detail and code panels.
class RewardCellView : public platform::runtime::Component {
public:
    void Init(const RewardBean& bean);
    void DownloadImage();
    void SetStatusRewards();
    void ButtonListener();
    void SetStatusAndExpText(RewardState status);
    void SetActiveExp(bool active, const RewardBadge& image, platform::runtime::Color color);

    RewardState StatusState() const { return statusState; }
    const RewardBean& Bean() const { return rewardBean; }

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> title;
    platform::runtime::Handle<platform::ui::Text> redeemPoint;
    platform::runtime::Handle<platform::ui::Text> dateTime;
    platform::runtime::Handle<platform::ui::Button> CellButton;
    platform::runtime::Handle<platform::ui::Image> statusImage;
    platform::runtime::Handle<platform::ui::Text> statusLabel;
    platform::runtime::Handle<platform::ui::Image> thumbnailImage;
    platform::runtime::Handle<platform::runtime::SceneObject> statusOverlay;
    platform::runtime::Handle<platform::runtime::SceneObject> comingSoonOverlay;
    platform::runtime::Color TransparentColor{1, 1, 1, 0.45f};
    RewardBadge ExpiredSprite;
    RewardBadge OutOfStockSprite;
    RewardBadge RedeemedSprite;
    // The node the tile's button leads to.
    std::string detailNodeName;

protected:
    void OnDestroy() override;

private:
    void Decide(foundation::DateTime now);

    RewardPanelPod* rewardPanelPod = nullptr;
    RedeemPod* redeemPod = nullptr;
    RewardState statusState = RewardState::Normal;
    RewardBean rewardBean;
    int clickListener = 0;
    // The picture of the reward now bound; a download for an earlier binding is dropped.
    platform::rx::SerialDisposable download;
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace points
