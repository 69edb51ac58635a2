/*
 * Builds the agreement panel from fixed measures: the title hangs from the top of the canvas, the
 * answers and the hint stack up from its bottom, and the page takes the height left between them.
 * The web view's object is made inactive, so PolicyWebView can be given its address, canvas and
 * accept button before its first enabling reads them. The returned view refers to the same page
 * object and buttons.
 */
#include "accounts/agreement/AgreementPanel.h"

#include "accounts/agreement/CustomerAgreementView.h"
#include "accounts/agreement/PolicyWebView.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace accounts {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;

namespace {

constexpr float TITLE_HEIGHT = Theme::TITLE_SIZE * Theme::LINE_HEIGHT;
constexpr float HINT_HEIGHT = Theme::CAPTION_SIZE * Theme::LINE_HEIGHT * 2;
// From the top of the canvas: title, page, hint, then the answers side by side.
constexpr float TITLE_TOP = 120;
constexpr float PAGE_TOP = TITLE_TOP + TITLE_HEIGHT + Theme::SPACE_M;
constexpr float BUTTONS_BOTTOM = 96;
constexpr float HINT_BOTTOM = BUTTONS_BOTTOM + Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_M;
constexpr float PAGE_BOTTOM = HINT_BOTTOM + HINT_HEIGHT + Theme::SPACE_S;
// Placed positions count from the middle of the canvas, with up as positive. A distance from the
// top edge is therefore subtracted from HALF_CANVAS, and one from the bottom edge is added to
// -HALF_CANVAS; half the item's own height then moves the result to its centre.
constexpr float HALF_CANVAS = Theme::CANVAS_HEIGHT / 2;

} // namespace

CustomerAgreementView& AgreementPanel::Build(SceneObject& canvas) {
    platform::ui::UIView& uiView = Theme::Panel(canvas, PANEL, CATEGORY);
    SceneObject& panel = uiView.GetSceneObject();
    auto& view = panel.AddComponent<CustomerAgreementView>();
    view.panelState = LoginState::CustomerAgreement;

    Theme::Label(panel, "Title", L("agreement_title"), Theme::TextRole::Title, {Theme::COLUMN_WIDTH, TITLE_HEIGHT},
                 {0, HALF_CANVAS - TITLE_TOP - TITLE_HEIGHT / 2}, Theme::TEXT_PRIMARY)
        .SetBold(true);

    // The page's area: the web view is fitted to it and drawn over it.
    constexpr float pageHeight = Theme::CANVAS_HEIGHT - PAGE_TOP - PAGE_BOTTOM;
    Theme::Card(panel, "PageCard", {Theme::COLUMN_WIDTH, pageHeight}, {0, HALF_CANVAS - PAGE_TOP - pageHeight / 2});
    SceneObject& pageObject = panel.CreateChild(WEB_VIEW);
    // Inactive until the agreement state: enabling makes the web view.
    pageObject.SetActive(false);
    // The same size and centre as the card, because PolicyWebView measures this rect to find the
    // web view's margins.
    Theme::Place(pageObject, {Theme::COLUMN_WIDTH, pageHeight}, {0, HALF_CANVAS - PAGE_TOP - pageHeight / 2});
    auto& policy = pageObject.AddComponent<PolicyWebView>();
    policy.Url = PAGE_URL;
    policy.canvas = &platform::ui::RectTransform::Of(canvas);

    Theme::Label(panel, "Hint", L("agreement_hint"), Theme::TextRole::Caption, {Theme::COLUMN_WIDTH, HINT_HEIGHT},
                 {0, -HALF_CANVAS + HINT_BOTTOM + HINT_HEIGHT / 2}, Theme::TEXT_SECONDARY);

    // The two buttons and the gap between them fill the column exactly. With a column of 900 and a
    // gap of 20, each button is 440 wide, the centres lie at -230 and 230, and the inner edges at
    // -10 and 10.
    constexpr float buttonWidth = (Theme::COLUMN_WIDTH - Theme::SPACE_M) / 2;
    constexpr float buttonY = -HALF_CANVAS + BUTTONS_BOTTOM + Theme::PRIMARY_BUTTON_HEIGHT / 2;
    view.declineButton = &Theme::PillButton(panel, DECLINE_BUTTON, CATEGORY, L("agreement_decline"),
                                            Theme::ButtonRole::Secondary, buttonWidth,
                                            {-(buttonWidth + Theme::SPACE_M) / 2, buttonY});
    view.acceptButton = &Theme::PillButton(panel, ACCEPT_BUTTON, CATEGORY, L("agreement_accept"),
                                           Theme::ButtonRole::Primary, buttonWidth,
                                           {(buttonWidth + Theme::SPACE_M) / 2, buttonY});
    view.webView = &pageObject;
    policy.AgreeButton = view.acceptButton;
    uiView.Hide(true);
    return view;
}

} // namespace accounts
