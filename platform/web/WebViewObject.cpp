/*
 * Shows a shipped HTML page as a column of text blocks inside a scroll view. LoadURL only queues
 * an address; the next Update passes it to Load, which clears the old page, asks WebUrlPolicy and
 * turns the file into blocks. Layout builds one object per block, and LateUpdate repeats that
 * whenever the page's width differs from the one last laid out. The scene objects are made in
 * Awake, so the methods that use them test their handles and still work on plain fields before
 * that.
 */
#include "platform/web/WebViewObject.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/web/WebUrlPolicy.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform::web {

using runtime::Log;
using runtime::SceneObject;
using runtime::Vector2;

namespace {

// Rect anchored to the parent's top edge, full width less the insets, pivot at its top.
ui::RectTransform& TopRow(SceneObject& object, float left, float right, float top, float height) {
    // With y pointing up, distances below the parent's top edge become negative offsets. For
    // insets of 48, top 48 and height 53.2, the corners are (48, -101.2) and (-48, -48).
    auto& rect = ui::RectTransform::Of(object);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetOffsetMin({left, -top - height});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

} // namespace

void WebViewObject::Init(Callbacks newCallbacks, Options newOptions) {
    callbacks = std::move(newCallbacks);
    options = std::move(newOptions);
    // Before Awake there is no background yet, so the callbacks and options are just kept.
    if (background) {
        background->SetColor(options.transparent ? runtime::Color{0, 0, 0, 0} : style.background);
    }
}

void WebViewObject::SetStyle(WebViewStyle newStyle) {
    style = std::move(newStyle);
    if (background) {
        background->SetColor(options.transparent ? runtime::Color{0, 0, 0, 0} : style.background);
        background->SetCornerRadius(style.cornerRadius);
    }
    // No real width equals -1, so the next LateUpdate with a loaded, visible page lays the blocks
    // out again in the new style.
    laidOutWidth = -1;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    auto& rect = ui::RectTransform::Of(GetSceneObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({static_cast<float>(left), static_cast<float>(bottom)});
    // The upper corner is measured from the parent's top right, hence the minus signs: margins 10,
    // 20, 30, 40 give offsets (10, 40) and (-30, -20).
    rect.SetOffsetMax({-static_cast<float>(right), -static_cast<float>(top)});
}

void WebViewObject::SetVisibility(bool visible) {
    visibility = visible;
    // Only the Page child is switched, not this component's own object, so hiding the page does
    // not itself stop Update from taking up a queued load.
    if (page) {
        page->SetActive(visible);
    }
}

void WebViewObject::LoadURL(const std::string& address) {
    // A second call before the next Update replaces the first, which is then never loaded or
    // reported. Url() keeps the former address until Load runs.
    pendingUrl = address;
    hasPending = true;
}

void WebViewObject::PageDown() {
    if (scrollView) {
        // With a view 1000 units high this moves 900, leaving the last 100 in sight.
        ScrollBy(scrollView->ViewRect().height * (1 - PAGE_OVERLAP));
    }
}

void WebViewObject::ScrollBy(float distance) {
    if (scrollView) {
        scrollView->ScrollBy({0, distance});
    }
}

void WebViewObject::ScrollToEnd() {
    if (scrollView) {
        scrollView->SetVerticalNormalizedPosition(0);
    }
}

void WebViewObject::Awake() {
    ui::RectTransform::Of(GetSceneObject()).Stretch();
    SceneObject& pageObject = GetSceneObject().CreateChild("Page");
    ui::RectTransform::Of(pageObject).Stretch();
    background = &pageObject.AddComponent<ui::Image>();
    background->SetColor(style.background);
    pageObject.AddComponent<ui::RectMask>();
    auto& button = pageObject.AddComponent<ui::Button>();
    button.SetCategoryAndName(CATEGORY, PAGE_BUTTON);
    button.AddListener([this] { PageDown(); });
    scrollView = &pageObject.AddComponent<ui::ScrollView>();
    SceneObject& contentObject = pageObject.CreateChild("Content");
    // Starts with no height; Layout sets it once the blocks have been measured.
    content = &TopRow(contentObject, 0, 0, 0, 0);
    scrollView->SetContent(content.Get());
    page = &pageObject;
    // A web view shows nothing until it is made visible.
    pageObject.SetActive(visibility);
}

void WebViewObject::Update() {
    if (hasPending) {
        // Dropped before the load, so a LoadURL made from one of the load's callbacks stays queued
        // for the next frame.
        hasPending = false;
        Load(pendingUrl);
    }
}

void WebViewObject::LateUpdate() {
    if (!loaded || !page || !page->ActiveInHierarchy()) {
        return;
    }
    // Wrapping depends on the width, so a new one invalidates every block height. The exact
    // comparison works because Layout stores the same Size().x that is read here.
    if (laidOutWidth != ui::RectTransform::Of(*page.Get()).Size().x) {
        Layout();
    }
    // Tested every frame rather than on scrolling, so a page short enough to fit reports its end
    // without being moved.
    CheckEnd();
}

void WebViewObject::Load(const std::string& address) {
    // Comes first so that a refused or failed load leaves an empty view instead of the previous
    // page.
    ClearPage();
    url = address;
    WebUrlPolicy::Decision decision = WebUrlPolicy::Check(address, shippedFolder);
    // A refused address reports only an error, while an https one reports a start and then an
    // error.
    if (decision.verdict == WebUrlPolicy::Verdict::Refused) {
        Fail(address, "refused: " + decision.reason);
        return;
    }
    if (decision.verdict == WebUrlPolicy::Verdict::Https) {
        // Never fetched: the app has no network here.
        Call(callbacks.onStarted, address);
        Fail(address, "no network: the page cannot be fetched");
        return;
    }
    Call(callbacks.onStarted, address);
    std::ifstream in(decision.page, std::ios::binary);
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file that could not be opened: its fail bit is set without the end-of-file bit. An
    // empty file passes and gives an empty string.
    if (!in.good() && !in.eof()) {
        Fail(address, "the page could not be read");
        return;
    }
    blocks = HtmlRichText::Convert(html);
    loaded = true;
    laidOutWidth = -1;
    // Laid out before onLoaded so the receiver finds the blocks in place. A hidden page waits for
    // LateUpdate, which the width of -1 set above triggers.
    if (page && page->ActiveInHierarchy()) {
        Layout();
    }
    Call(callbacks.onLoaded, address);
}

void WebViewObject::Fail(const std::string& address, const std::string& reason) {
    // The address goes to the log only; the error callback receives just the reason.
    Log::Warning("WebView: " + address + ": " + reason);
    Call(callbacks.onError, reason);
}

void WebViewObject::ClearPage() {
    loaded = false;
    // Re-arms the end message for the coming page.
    endSent = false;
    blocks.clear();
    if (content) {
        DropBlocks();
        content->SetAnchoredPosition({0, 0});
        content->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 0);
    }
}

void WebViewObject::Layout() {
    if (!content || !page) {
        return;
    }
    DropBlocks();
    // All blocks hang under one holder, so DropBlocks can remove a whole layout by a single
    // handle.
    SceneObject& holder = content->GetSceneObject().CreateChild("Blocks");
    ui::RectTransform::Of(holder).Stretch();
    blockHolder = &holder;
    const float width = ui::RectTransform::Of(*page.Get()).Size().x;
    laidOutWidth = width;
    float top = style.padding;
    int index = 0;
    for (const HtmlRichText::Block& block : blocks) {
        using Kind = HtmlRichText::Block::Kind;
        const bool heading = block.kind == Kind::Heading1 || block.kind == Kind::Heading2 || block.kind == Kind::Heading3;
        const float size = block.kind == Kind::Heading1   ? style.heading1Size
                           : block.kind == Kind::Heading2 ? style.heading2Size
                           : block.kind == Kind::Heading3 ? style.heading3Size
                                                          : style.bodySize;
        const float indent = block.kind == Kind::ListItem ? style.listIndent : 0;
        SceneObject& object = holder.CreateChild("Block" + std::to_string(index++));
        // Measured at the final width first; the height then follows the text.
        TopRow(object, style.padding + indent, style.padding, top, size * style.lineSpacing);
        auto& text = object.AddComponent<ui::Text>();
        text.SetFontFamily(heading ? style.headingFont : style.bodyFont);
        text.SetFontSize(size);
        text.SetBold(heading);
        text.SetLineSpacing(style.lineSpacing);
        text.SetColor(heading ? style.headingColor : style.textColor);
        text.SetWrap(true);
        text.SetRichText(true);
        text.SetText(block.richText);
        // At least one line high, so a block whose text measures to nothing still takes up its
        // row.
        float height = std::max(text.PreferredSize().y, size * style.lineSpacing);
        TopRow(object, style.padding + indent, style.padding, top, height);
        if (block.kind == Kind::ListItem) {
            SceneObject& bulletObject = object.CreateChild("Bullet");
            auto& rect = ui::RectTransform::Of(bulletObject);
            rect.SetAnchors({0, 1}, {0, 1});
            // Pivoting on its top right corner lets the bullet end just left of the text. By the
            // default style the text starts at 96 and the bullet's box runs from 36 to 84.
            rect.SetPivot({1, 1});
            rect.SetSizeDelta({indent, size * style.lineSpacing});
            rect.SetAnchoredPosition({-style.blockSpacing / 2, 0});
            auto& bullet = bulletObject.AddComponent<ui::Text>();
            bullet.SetFontFamily(style.bodyFont);
            bullet.SetFontSize(size);
            bullet.SetColor(style.textColor);
            bullet.SetAlignment(ui::TextAlignment::Right);
            bullet.SetWrap(false);
            bullet.SetText(style.bullet);
        }
        // List items stand half as far apart as other blocks. A one-line Heading1 in the default
        // style moves top from 48 to 48 + 78.4 + 24 = 150.4.
        top += height + (block.kind == Kind::ListItem ? style.blockSpacing / 2 : style.blockSpacing);
    }
    // Swaps the gap added after the last block for the bottom padding: one body line gives 125.2 -
    // 24 + 48 = 149.2.
    content->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, top - style.blockSpacing + style.padding);
}

void WebViewObject::DropBlocks() {
    // Gone from the screen at once; destroyed in the frame's sweep.
    if (blockHolder) {
        blockHolder->SetActive(false);
        blockHolder->Destroy();
        blockHolder = nullptr;
    }
}

void WebViewObject::CheckEnd() {
    if (endSent || !scrollView) {
        return;
    }
    ui::Rect view = scrollView->ViewRect();
    ui::Rect inner = scrollView->ContentRect();
    // The last line is in view: the content's bottom is at or above the viewport's.
    if (inner.YMin() >= view.YMin() - 0.5f) {
        // Set before the callback runs, so the message cannot be sent again for this load.
        endSent = true;
        Call(callbacks.onMessage, SCROLL_TO_END);
    }
}

void WebViewObject::Call(const Callback& callback, const std::string& value) const {
    // Invoking an empty std::function would throw, and owners may leave callbacks unset.
    if (callback) {
        callback(value);
    }
}

} // namespace platform::web
