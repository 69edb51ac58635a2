#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <vector>

namespace platform::ui {
class RectTransform;
class ScrollView;
class Text;
class UIView;
}

namespace help {

class AdviceCellView;
class AdvicePanelPod;

// The article list of the selected category: shown and redrawn from the pod when its screen
// opens, left in place under the reader, hidden on every other screen. Cells are made as needed,
// reused for later categories and deactivated when there are more than articles.
class AdviceListPanelView : public platform::runtime::Component {
public:
    void Init();
    void SpawnCell();
    void ResetScrollbarToTop();

    // Scene fields.
    platform::runtime::Handle<platform::ui::ScrollView> scrollRect;
    platform::runtime::Handle<platform::ui::RectTransform> contentTransform;
    foundation::ResourceTemplate<AdviceCellView> cellObject;
    platform::runtime::Handle<platform::ui::UIView> advicePanelUIView;
    // The heading that names the category.
    platform::runtime::Handle<platform::ui::Text> titleText;
    // A cell's height and the gap between two.
    float cellHeight = 260;
    float spacing = 24;

    std::vector<platform::runtime::Handle<AdviceCellView>> cellList;

private:
    AdvicePanelPod* advicePanelPod = nullptr;
};

} // namespace help
