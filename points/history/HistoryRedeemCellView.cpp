#include "points/history/HistoryRedeemCellView.h"

#include "foundation/downloads/PictureLoader.h"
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
    // A reused cell drops the download of the record it showed before. The picture, or the
    // placeholder when it cannot be loaded, takes the indicator's place.
    download.Set(foundation::PictureLoader::Instance().Show(item.thumbnail, bannerImage, texture, [this](bool) {
        if (bannerImage) bannerImage->GetSceneObject().SetActive(true);
        if (lazyLoadIndicator) lazyLoadIndicator->SetActive(false);
    }));
}

} // namespace points
