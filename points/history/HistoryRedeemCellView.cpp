#include "points/history/HistoryRedeemCellView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "points/history/HistoryPanelPod.h"
#include "points/rewards/RewardTextExtension.h"

namespace points {

void HistoryRedeemCellView::Init() {
    historyPanelPod = &foundation::PodProvider::Instance().Get<HistoryPanelPod>();
    isInit = true;
}

void HistoryRedeemCellView::UpdateContent(const RedeemBean& item) {
    if (!isInit) Init();
    HistoryPanelPod* pod = historyPanelPod;
    if (titleText) titleText->SetText(item.title);
    if (pointText) pointText->SetText(std::to_string(item.redeemPoint));
    if (dateText) {
        dateText->SetText(RewardTextExtension::HistoryDateText(
            item.redeemTime, [pod](const std::string& month) { return pod->GetThaiMonthAbbreviations(month); }));
    }
    if (bannerImage) bannerImage->GetSceneObject().SetActive(false);
    if (lazyLoadIndicator) lazyLoadIndicator->SetActive(true);
    auto alive = platform::runtime::Handle<HistoryRedeemCellView>(this);
    // A reused cell drops the download of the record it showed before.
    download.Set(foundation::DownloadManager::Instance().GetTexture(item.thumbnail).Subscribe(
        [this](const foundation::DownloadManager::TexturePtr& picture) {
            texture = picture;
            if (bannerImage && picture) {
                bannerImage->SetSpriteId(picture->SpriteId());
                bannerImage->GetSceneObject().SetActive(true);
            }
            if (lazyLoadIndicator) lazyLoadIndicator->SetActive(false);
        },
        [alive, item](std::exception_ptr error) {
            if (auto* cell = alive.Get(); cell && cell->lazyLoadIndicator) cell->lazyLoadIndicator->SetActive(false);
            foundation::ErrorFactory::Instance().CheckErrorString(error, [alive, item] {
                if (auto* cell = alive.Get()) cell->UpdateContent(item);
            });
        }));
}

} // namespace points
