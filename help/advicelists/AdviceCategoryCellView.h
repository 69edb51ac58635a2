#pragma once

#include "foundation/list/BaseCell.h"
#include "help/advicecontent/AdviceCategoryBean.h"
#include "help/advicelists/AdviceThumbnail.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace help {

class AdvicePanelPod;

// One category of the category list: painted in the category's colour, its title and picture;
// a tap reads the category's articles and opens their list.
class AdviceCategoryCellView : public foundation::BaseCell<AdviceCategoryBean> {
public:
    static constexpr const char* BUTTON_PREFIX = "AdviceCategory";
    static constexpr const char* ARTICLE_LIST_NODE = "Advice/AdvicePanel/Enter";

    void UpdateContent(const AdviceCategoryBean& item) override;
    void Init();
    void SetCellBackgroundColor(const std::string& color);
    void SetTextTitle(const std::string& text);
    void SetButtonOnClick(const AdviceCategoryBean& item);
    void DownloadSprite(const AdviceCategoryBean& item);
    void GetAdvice(const AdviceCategoryBean& item);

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
    // The category shown now; a retry for one shown before does nothing.
    std::string shownUid;
    AdviceThumbnail thumbnail;
};

} // namespace help
