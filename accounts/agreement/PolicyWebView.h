#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::ui {
class Button;
class RectTransform;
}
namespace platform::web {
class WebViewObject;
}

namespace accounts {

// Shows the agreement page in a web view fitted to this object's rect, and makes the agree
// button usable once the page says "scrollToEnd". A web address loads as it is; a page file is
// copied (with its script) from the app's read-only asset folder into the data folder and
// loaded from there. Each enabling makes a new web view; each disabling destroys it.
class PolicyWebView : public platform::runtime::Component {
public:
    static constexpr const char* SCROLL_TO_END = "scrollToEnd";
    // The page files that ship with the app lie in this folder of the assets.
    static constexpr const char* WEB_FOLDER = "web";

    // The app's read-only asset folder for pages: <assets>/web.
    static std::filesystem::path DefaultAssetFolder();

    // Scene settings.
    std::string Url;
    platform::runtime::Handle<platform::ui::Button> AgreeButton;
    platform::runtime::Handle<platform::ui::RectTransform> canvas;
    std::filesystem::path assetFolder = DefaultAssetFolder();

    // Set in code: the web view of this enabling.
    platform::runtime::Handle<platform::web::WebViewObject> webViewObject;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPageSetUp();
    void CreateWebView();
    void SetMargins();
    // Copies name from the asset folder into the data folder; the destination, or nothing.
    std::optional<std::filesystem::path> CopyPageFile(const std::string& name) const;
    void OnMessage(const std::string& message);
    void SetAgreeInteractable(bool interactable);
};

} // namespace accounts
