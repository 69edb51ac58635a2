#pragma once

#include "help/sostopics/SelectTopicData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class ScrollView;
class UIView;
}

namespace help {

class HotlineFallbackView;
class SOSPanelPod;
class SOSSelectTopicCellView;

// The topic screen: one cell per topic, made once when the list has loaded, in list order, the
// list back at its top whenever the screen is entered. Without topics it shows the hotlines.
class SOSSelectTopicView : public platform::runtime::Component {
public:
    using CellTemplate = std::function<SOSSelectTopicCellView&(platform::runtime::SceneObject& parent)>;

    void Init(const SelectTopicDataList& selectTopicDataList);
    void SpawnCell(const std::vector<SelectTopicData>& cellList);
    // The first cell of that topic id, or none.
    SOSSelectTopicCellView* GetSosSelectTopicCellView(int id) const;
    // The list could not be had (or held nothing): the hotlines and why, retry behind its button.
    void ShowUnavailable(std::function<void()> retry);

    // Scene settings.
    platform::runtime::Handle<platform::ui::UIView> sosSelectTopicUIView;
    CellTemplate cellTemplate;
    platform::runtime::Handle<platform::runtime::SceneObject> cellParent;
    platform::runtime::Handle<platform::ui::ScrollView> scrollbar;
    platform::runtime::Handle<HotlineFallbackView> hotlineFallback;
    float cellHeight = 0;
    float cellSpacing = 0;
    // A cell's button is named this and its topic's id.
    std::string cellNamePrefix;

    SOSPanelPod* sosPanelPod = nullptr;
    std::vector<platform::runtime::Handle<SOSSelectTopicCellView>> selectTopicCellViewList;

private:
    void ScrollToTop();

    bool subscribed = false;
};

} // namespace help
