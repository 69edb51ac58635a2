/*
 * Gives the agreement page a new web view at each enabling: it is created on the canvas, fitted to
 * this object's rect, then pointed at a web address or at a local copy of the page. The agree
 * button starts off and turns on when the page's end message arrives through the callback. A page
 * file that cannot be read or written ends the set-up early, so nothing is loaded. Disabling
 * destroys the web view, and the next enabling starts over.
 */
#include "accounts/agreement/PolicyWebView.h"

#include "foundation/localisation/LocalizationPackage.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/WebViewObject.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace accounts {

namespace fs = std::filesystem;
using foundation::Theme;
using platform::runtime::Log;

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again: "a b" with " " to "%20" gives "a%20b". The searched text must not be empty,
// as an empty one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Format(const char* pattern, const std::string& value) { return ReplaceAll(pattern, "{0}", value); }

struct Bounds {
    float minX, minY, maxX, maxY;
};

// Starts from the first corner and widens over the rest, so the order of the corners does not
// matter and a turned rect gives its enclosing upright box.
Bounds BoundsOf(const platform::ui::RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    Bounds bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        bounds.minX = std::min(bounds.minX, corner.x);
        bounds.minY = std::min(bounds.minY, corner.y);
        bounds.maxX = std::max(bounds.maxX, corner.x);
        bounds.maxY = std::max(bounds.maxY, corner.y);
    }
    return bounds;
}

// The primary colour faded towards the card.
constexpr platform::runtime::Color AGREE_OFF = {0xB4 / 255.f, 0xC3 / 255.f, 0xFD / 255.f, 1};

} // namespace

fs::path PolicyWebView::DefaultAssetFolder() {
    return foundation::LocalizationPackage::DefaultFolder().parent_path() / WEB_FOLDER;
}

void PolicyWebView::OnEnable() {
    StartPageSetUp();
    // Runs even when the set-up stopped early, and again at each enabling, so reaching the page's
    // end in an earlier showing does not count for this one.
    SetAgreeInteractable(false);
}

void PolicyWebView::OnDisable() {
    if (webViewObject) {
        // With a canvas set, the web view is the canvas's child and not this object's, so it would
        // stay on screen if it were not destroyed here.
        webViewObject->GetSceneObject().Destroy();
    }
    webViewObject = nullptr;
}

void PolicyWebView::StartPageSetUp() {
    CreateWebView();
    SetMargins();
    // True when Url begins with "http", which covers "https" too. A name such as "agreement.html"
    // goes on to the file copy below.
    if (Url.rfind("http", 0) == 0) {
        webViewObject->LoadURL(ReplaceAll(Url, " ", "%20"));
        return;
    }
    // The script is copied first, so it already lies beside the page when the page is loaded. For
    // "agreement.html" the passes copy "agreement.js" and then "agreement.html"; both must
    // succeed, and the load happens in the second.
    for (const char* extension : {".js", ".html"}) {
        std::optional<fs::path> copied = CopyPageFile(ReplaceAll(Url, ".html", extension));
        if (!copied) {
            // Without the page the agree button stays off: nobody accepts what they could not read.
            return;
        }
        if (std::string(extension) == ".html") {
            webViewObject->LoadURL(ReplaceAll("file://" + copied->string(), " ", "%20"));
        }
    }
}

void PolicyWebView::CreateWebView() {
    platform::runtime::SceneObject& parent = canvas ? canvas->GetSceneObject() : GetSceneObject();
    platform::runtime::SceneObject& object = parent.CreateChild("WebViewObject");
    // Last among the canvas's children, so the page is drawn over the card and the rest of the
    // panel.
    object.SetAsLastSibling();
    auto& view = object.AddComponent<platform::web::WebViewObject>();
    platform::web::WebViewStyle style;
    style.headingFont = Theme::HEADING_FONT;
    style.bodyFont = Theme::BODY_FONT;
    style.heading1Size = Theme::TITLE_SIZE;
    style.heading2Size = Theme::HEADING_SIZE;
    style.heading3Size = Theme::BODY_SIZE;
    style.bodySize = Theme::BODY_SIZE;
    style.lineSpacing = Theme::LINE_HEIGHT;
    style.headingColor = Theme::PRIMARY;
    style.textColor = Theme::TEXT_PRIMARY;
    style.background = Theme::CARD;
    style.cornerRadius = Theme::CARD_RADIUS;
    style.padding = Theme::SPACE_XL;
    style.blockSpacing = Theme::SPACE_M;
    style.listIndent = Theme::SPACE_XL;
    view.SetStyle(style);
    view.SetShippedFolder(assetFolder);
    // The message callback keeps a handle instead of this and tests it first, so a message that
    // comes after the component is gone is dropped.
    platform::runtime::Handle<PolicyWebView> self(this);
    platform::web::WebViewCallbacks callbacks;
    callbacks.onMessage = [self](const std::string& message) {
        if (self) {
            self->OnMessage(message);
        }
    };
    // The page's errors change nothing on screen, but they are not lost.
    callbacks.onError = [](const std::string& error) { Log::Error("PolicyWebView: " + error); };
    callbacks.onStarted = [](const std::string& url) { Log::Info(Format("CallOnStarted[{0}]", url)); };
    callbacks.onLoaded = [](const std::string& url) { Log::Info(Format("CallOnLoaded[{0}]", url)); };
    callbacks.onHooked = [](const std::string& url) { Log::Info(Format("CallOnHooked[{0}]", url)); };
    platform::web::WebViewOptions options;
    options.transparent = false;
    options.zoom = true;
    view.Init(std::move(callbacks), options);
    webViewObject = &view;
}

// Margins are the gaps between the edges of this rect and those of the canvas, cut to whole
// numbers. On a canvas of 0 to 1000 by 0 to 2000, a rect of 50 to 950 by 300 to 1800 gives left
// 50, right 50, bottom 300 and top 200. Without a rect or a canvas the margins are left unset, yet
// the view is still made visible.
void PolicyWebView::SetMargins() {
    auto* own = GetComponent<platform::ui::RectTransform>();
    if (!own || !canvas) {
        Log::Error("PolicyWebView: no rect or canvas to fit the page to");
    } else {
        Bounds mine = BoundsOf(*own);
        Bounds screen = BoundsOf(*canvas.Get());
        int left = static_cast<int>(mine.minX - screen.minX);
        int right = static_cast<int>(screen.maxX - mine.maxX);
        int bottom = static_cast<int>(mine.minY - screen.minY);
        int top = static_cast<int>(screen.maxY - mine.maxY);
        webViewObject->SetMargins(left, top, right, bottom);
    }
    webViewObject->SetVisibility(true);
}

std::optional<fs::path> PolicyWebView::CopyPageFile(const std::string& name) const {
    const fs::path source = assetFolder / name;
    if (source.string().find("://") != std::string::npos) {
        // A packed asset folder would be fetched; this app ships a plain folder and has no network.
        Log::Error("PolicyWebView: the packed page " + source.string() + " cannot be fetched");
        return std::nullopt;
    }
    std::ifstream in(source, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        bytes.clear();
    }
    // An empty file counts as unreadable, the same as a missing one.
    if (bytes.empty()) {
        Log::Error("PolicyWebView: the page file " + source.string() + " could not be read");
        return std::nullopt;
    }
    const fs::path destination = fs::path(GetRuntime().App().DataFolder()) / name;
    // An earlier copy is overwritten, so the data folder holds the shipped page as of this
    // enabling. The stream creates no folders: the destination's folder must already exist.
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may be written only now and a failure then
    // shows in the stream's state.
    out.close();
    if (!out) {
        Log::Error("PolicyWebView: the page file " + destination.string() + " could not be written");
        return std::nullopt;
    }
    return destination;
}

void PolicyWebView::OnMessage(const std::string& message) {
    if (message == SCROLL_TO_END) {
        SetAgreeInteractable(true);
    }
}

void PolicyWebView::SetAgreeInteractable(bool interactable) {
    if (!AgreeButton) {
        return;
    }
    AgreeButton->SetInteractable(interactable);
    if (auto* image = AgreeButton->GetSceneObject().GetComponent<platform::ui::Image>()) {
        image->SetColor(interactable ? Theme::PRIMARY : AGREE_OFF);
    }
}

} // namespace accounts
