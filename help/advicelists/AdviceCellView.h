#pragma once

#include "help/advicecontent/AdviceBean.h"
#include "help/advicelists/AdviceThumbnail.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace help {

class AdvicePanelPod;

// One article of the article list: painted in its colour, its title and picture (at the
// picture's own size); a tap selects it, logs "advice" and opens the reader.
class AdviceCellView : public platform::runtime::Component {
public:
    static constexpr const char* BUTTON_PREFIX = "Advice";
    static constexpr const char* READER_NODE = "Advice/AdviceDetailPanel/Enter";

    void UpdateData(const AdviceBean& data);
    void Init();
    void SetCellBackgroundColor(const std::string& color);
    void SetTextTitle(const std::string& text);
    void SetButtonOnClick(const AdviceBean& data);
    void DownloadSprite(const AdviceBean& data);

    // Template fields.
    platform::runtime::Handle<platform::ui::Image> backgroundCellImage;
    platform::runtime::Handle<platform::ui::Image> backgroundShadowCellImage;
    platform::runtime::Handle<platform::ui::Image> cellImage;
    platform::runtime::Handle<platform::ui::Text> titleText;
    platform::runtime::Handle<platform::ui::Button> cellButton;
    platform::runtime::Handle<platform::runtime::SceneObject> loadingIndicator;

protected:
    void OnDestroy() override { thumbnail.End(); }

private:
    AdvicePanelPod* advicePanelPod = nullptr;
    bool isInit = false;
    std::string shownUid;
    AdviceThumbnail thumbnail;
};

} // namespace help
