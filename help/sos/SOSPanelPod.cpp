/*
 * Holds the section's shared state: the topic cell last chosen and the way to load the topic list.
 */
#include "help/sos/SOSPanelPod.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/TextAsset.h"
#include "help/sostopics/SOSSelectTopicCellView.h"

namespace help {

void SOSPanelPod::SetCurrentSelectCell(SOSSelectTopicCellView* cell) {
    CurrentSelectCell.SetValue(platform::runtime::Handle<SOSSelectTopicCellView>(cell));
}

// Returns the pod by value, so the caller's result does not depend on the cell, whose handle may
// turn empty.
SOSSelectTopicCellPod SOSPanelPod::ChosenTopic() const {
    const auto& cell = CurrentSelectCell.Value();
    return cell ? cell->Pod : SOSSelectTopicCellPod{};
}

platform::rx::Observable<SelectTopicDataList> SOSPanelPod::GetTopic() const {
    return foundation::ResourceManager::Instance()
        .LoadObservable<foundation::TextAsset>(SelectTopicDataList::ASSET_KEY)
        .Select([](const foundation::TextAsset& asset) { return SelectTopicDataList::FromJson(asset.text); });
}

} // namespace help
