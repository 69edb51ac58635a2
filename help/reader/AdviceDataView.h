#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
class Image;
class RectTransform;
}
namespace points {
class RecievedPointPod;
}

namespace help {

class AdvicePanelPod;

// One page of the reader; the last page's finish button asks for the reading points and goes
// back to the article list.
class AdviceDataView : public platform::runtime::Component {
public:
    static constexpr const char* ARTICLE_LIST_NODE = "Advice/AdvicePanel/Enter";

    void Init();
    // The picture at its own size.
    void UpdateView(foundation::DownloadManager::TexturePtr sprite);
    void SetDataImageWidth(float width, float height);
    void SetActiveButtonGoToAdvicePanel(bool isActive);
    // The award; a press while one is asked for is not a second request.
    void GetPoint();
    // "adviceCategories/{category uid}/advices/{article uid}".
    static std::string AwardReference(const std::string& categoryUid, const std::string& adviceUid);

    // Template fields.
    platform::runtime::Handle<platform::ui::Image> dataImage;
    platform::runtime::Handle<platform::ui::RectTransform> parent;
    platform::runtime::Handle<platform::ui::Button> goToAdvicePanelButton;

private:
    bool isInit = false;
    bool isAsking = false;
    AdvicePanelPod* advicePanelPod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace help
