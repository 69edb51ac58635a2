#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/web/HtmlRichText.h"
#include "platform/web/WebViewCallbacks.h"
#include "platform/web/WebViewOptions.h"
#include "platform/web/WebViewStyle.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Image;
class RectTransform;
class ScrollView;
}

namespace platform::web {

// The web view stand-in: shows a page that ships with the app as rich text inside margins of
// its parent's rect, scrolls it, and sends the message "scrollToEnd" once per load when the
// reader reaches the end. Scripts are never run (the page's own script would send that
// message; the view does it itself). https pages cannot be fetched here: they end as a load
// error, like every refused address (see WebUrlPolicy). A tap on the page scrolls a page down.
// Loads happen on the next frame, as in a real web view.
class WebViewObject : public runtime::Component {
public:
    using Callback = WebViewCallbacks::Callback;
    using Callbacks = WebViewCallbacks;
    using Options = WebViewOptions;

    static constexpr const char* SCROLL_TO_END = "scrollToEnd";
    static constexpr const char* CATEGORY = "WebView";
    static constexpr const char* PAGE_BUTTON = "Page";
    // Of a page that scrolls a page down, this much of the last one stays in view.
    static constexpr float PAGE_OVERLAP = 0.1f;

    void Init(Callbacks newCallbacks, Options newOptions = {});
    void SetStyle(WebViewStyle newStyle);
    // Where the pages that ship with the app lie.
    void SetShippedFolder(std::filesystem::path folder) { shippedFolder = std::move(folder); }
    // Absolute distances from the parent rect's edges, in its units (canvas units are screen
    // pixels on a canvas drawn over the whole screen).
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    bool GetVisibility() const { return visibility; }
    void LoadURL(const std::string& url);

    const std::string& Url() const { return url; }
    bool IsLoaded() const { return loaded; }
    const std::vector<HtmlRichText::Block>& Blocks() const { return blocks; }
    const Options& GetOptions() const { return options; }

    // A page's message to the app, as the page's own script would post it.
    void SendPageMessage(const std::string& message) const { Call(callbacks.onMessage, message); }

    // The reader's moves.
    void PageDown();
    void ScrollBy(float distance);
    void ScrollToEnd();
    ui::ScrollView* GetScrollView() const { return scrollView.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Load(const std::string& address);
    void Fail(const std::string& address, const std::string& reason);
    void ClearPage();
    void Layout();
    void DropBlocks();
    void CheckEnd();
    void Call(const Callback& callback, const std::string& value) const;

    Callbacks callbacks;
    Options options;
    WebViewStyle style;
    std::filesystem::path shippedFolder;
    bool visibility = false;
    std::string url;
    std::string pendingUrl;
    bool hasPending = false;
    bool loaded = false;
    bool endSent = false;
    float laidOutWidth = -1;
    std::vector<HtmlRichText::Block> blocks;

    runtime::Handle<runtime::SceneObject> page;
    runtime::Handle<ui::Image> background;
    runtime::Handle<ui::ScrollView> scrollView;
    runtime::Handle<ui::RectTransform> content;
    runtime::Handle<runtime::SceneObject> blockHolder;
};

} // namespace platform::web
