/*
 * Keeps what a redeemed reward's row needs between records: the pod for month names, the running
 * picture download and its texture. The list reuses cells, so these members outlive any one
 * record.
 */
#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "foundation/list/BaseCell.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "points/redeem/RedeemBean.h"

namespace platform::ui {
class Image;
class Text;
}

namespace points {

class HistoryPanelPod;

// A redeemed reward in the history: picture, title, points and Thai date.
class HistoryRedeemCellView : public foundation::BaseCell<RedeemBean> {
public:
    void UpdateContent(const RedeemBean& item) override;
    void Init();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Image> bannerImage;
    platform::runtime::Handle<platform::ui::Text> titleText;
    platform::runtime::Handle<platform::ui::Text> pointText;
    platform::runtime::Handle<platform::ui::Text> dateText;
    platform::runtime::Handle<platform::runtime::SceneObject> lazyLoadIndicator;

protected:
    // The download's callback captures this cell, so it must not outlast it.
    void OnDestroy() override { download.Dispose(); }

private:
    HistoryPanelPod* historyPanelPod = nullptr;
    bool isInit = false;
    // Holds one download at a time; setting the next disposes of the one before.
    platform::rx::SerialDisposable download;
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace points
