/*
 * Builds the news pop-up's object tree and hands its parts to a NewsPanelView. Build makes the
 * dimmed panel with a card holding the title, close button, pager, dots and decline toggle. Pages
 * and dots are not made here: the view receives templates for them and instantiates one per item
 * after a fetch. Init has to be called on the returned view before the close button or the shared
 * state has any effect.
 */
#include "help/news/NewsPopupBuilder.h"

#include "foundation/list/SwipePages.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "help/news/NewsCellView.h"
#include "help/news/NewsPanelView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

#include <memory>

namespace help {

namespace {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::ui::RectTransform;
using Q = quiz::QuizLayout;
using Role = Theme::TextRole;

constexpr float CARD_WIDTH = 960;
// Whatever the card has over the page width is split into equal side margins, so the page sits
// centred.
constexpr float PAD = (CARD_WIDTH - NewsPopupBuilder::PAGE_WIDTH) / 2;
constexpr float PAGER_TOP = 176;
// From here each top is the one above plus that part's height and a gap, so a taller page pushes
// down the dots, the toggle and the card's bottom edge together.
constexpr float DOTS_TOP = PAGER_TOP + NewsPopupBuilder::PAGE_HEIGHT + Theme::SPACE_L;
// The 40 is the height given to the dots row in Build; the two have to change together.
constexpr float DECLINE_TOP = DOTS_TOP + 40 + Theme::SPACE_M;
constexpr float BOX = 72;
// As tall as its content.
constexpr float CARD_HEIGHT = DECLINE_TOP + BOX + 16 + PAD;

// The builder runs once per Instantiate, so every page gets its own objects. It uses parent
// without a check; the panel view passes the pager's content object.
foundation::ResourceTemplate<NewsCellView> PageTemplate() {
    using Template = foundation::ResourceTemplate<NewsCellView>;
    return Template("NewsCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& page = parent->CreateChild("NewsCell");
        RectTransform::Of(page).SetSizeDelta({NewsPopupBuilder::PAGE_WIDTH, NewsPopupBuilder::PAGE_HEIGHT});
        auto& view = page.AddComponent<NewsCellView>();
        SceneObject& loading = page.CreateChild("Loading");
        Theme::Stretch(loading);
        auto& plate = loading.AddComponent<platform::ui::Image>();
        plate.SetColor(Theme::SECONDARY_BUTTON);
        plate.SetCornerRadius(Theme::CARD_RADIUS);
        // The plate and the picture let touches through, leaving the tap to the link object that
        // covers the page.
        plate.SetRaycastTarget(false);
        Theme::Label(loading, "Label", L("news_loading_picture"), Role::Body, {600, 80}, {}, Theme::TEXT_SECONDARY);
        // Init and LoadImage reach the page's parts only through these handles and skip any that
        // is empty, so a part left unassigned fails silently.
        view.loadingIndicator = &loading;
        SceneObject& picture = page.CreateChild("Picture");
        // Only a starting size; a loaded picture brings its own width and height.
        Theme::Place(picture, {NewsPopupBuilder::PAGE_WIDTH, NewsPopupBuilder::PAGE_HEIGHT});
        auto& image = picture.AddComponent<platform::ui::Image>();
        image.SetRaycastTarget(false);
        view.newsImage = &image;
        // The whole page takes the tap; an item without a link gives it nothing to do.
        SceneObject& link = page.CreateChild(NewsPopupBuilder::LINK_BUTTON);
        Theme::Stretch(link);
        // Fully transparent: the image is there to receive the tap, not to be seen.
        link.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
        auto& button = link.AddComponent<platform::ui::Button>();
        button.SetCategoryAndName(NewsPopupBuilder::CATEGORY, NewsPopupBuilder::LINK_BUTTON);
        view.buttonLinkOut = &button;
        return page;
    }));
}

platform::ui::Toggle& DeclineToggle(SceneObject& card) {
    // The row is 88 high, the 72 box plus 16, and the box starts 8 down, which leaves 8 above and
    // below it. The toggle sits on the row, so a tap on the text counts as well as one on the box.
    SceneObject& row = card.CreateChild("NewsDecline");
    Q::TopLeft(row, {NewsPopupBuilder::PAGE_WIDTH, BOX + 16}, PAD, DECLINE_TOP);
    row.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    platform::ui::Image& box = Q::Box(row, "Box", {BOX, BOX}, 0, 8, Theme::SECONDARY_BUTTON, 18);
    platform::ui::Image& check = Q::Fill(box.GetSceneObject(), "Check", Theme::PRIMARY, 18);
    // The mark is a child of the coloured fill, so the single checkmark object given to the toggle
    // covers both.
    Theme::Label(check.GetSceneObject(), "Mark", "✓", Role::Heading, {BOX, BOX}, {}, Theme::ON_PRIMARY).SetBold(true);
    // The text starts after the box and a gap, and its width is cut by the same amount, so it ends
    // at the row's right edge.
    Q::LeftLabel(row, "Label", L("news_decline_today"), Role::Body, {NewsPopupBuilder::PAGE_WIDTH - BOX - Theme::SPACE_M, BOX + 16},
                 BOX + Theme::SPACE_M, 0)
        .SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    auto& toggle = row.AddComponent<platform::ui::Toggle>();
    toggle.SetCheckmark(&check.GetSceneObject());
    return toggle;
}

} // namespace

NewsPanelView& NewsPopupBuilder::Build(SceneObject& canvas) {
    SceneObject& root = canvas.CreateChild("NewsPopup");
    Theme::Stretch(root);
    // The view lives on the root and not on the panel, so hiding the panel does not touch the
    // view's own object.
    auto& view = root.AddComponent<NewsPanelView>();
    platform::ui::UIView& panel = Theme::Panel(root, PANEL, CATEGORY);
    SceneObject& object = panel.GetSceneObject();
    view.newsPanel = &panel;
    // Keeps the theme's dim colour but takes its opacity from the separate alpha constant.
    Theme::Dim(object, "Dim").SetColor({Theme::DIM.r, Theme::DIM.g, Theme::DIM.b, Theme::DIM_ALPHA});

    SceneObject& card = Theme::Card(object, "Card", {CARD_WIDTH, CARD_HEIGHT}).GetSceneObject();
    card.GetComponent<platform::ui::Image>()->SetCornerRadius(Theme::CARD_RADIUS);
    // The 240 kept free on the right holds the 200 wide close button and a gap of 40.
    Q::LeftLabel(card, "Title", L("news_title"), Role::Title, {CARD_WIDTH - 2 * PAD - 240, 100}, PAD, 44).SetBold(true);
    platform::ui::Button& close = Theme::PillButton(card, CLOSE_BUTTON, CATEGORY, L("news_close_button"),
                                                    Theme::ButtonRole::Secondary, 200);
    // Starting 200 before the right margin puts the button's right edge in line with the page
    // below.
    Q::TopLeft(close.GetSceneObject(), {200, Theme::SECONDARY_BUTTON_HEIGHT}, CARD_WIDTH - PAD - 200, 44);
    view.newsCloseButton = &close;

    SceneObject& pager = card.CreateChild("NewsPager");
    Q::TopLeft(pager, {PAGE_WIDTH, PAGE_HEIGHT}, PAD, PAGER_TOP);
    // Made before the dots because the page indicator is tied to this pager's swipe.
    foundation::SwipePages::Pager pages = foundation::SwipePages::MakePager(pager);
    view.swipePager = &pages.swipe;
    view.contentView = &pages.content;
    view.newsCellView = PageTemplate();

    SceneObject& dots = card.CreateChild("NewsPagination");
    Q::TopLeft(dots, {PAGE_WIDTH, 40}, PAD, DOTS_TOP);
    view.pagination = &dots;
    view.pageIndicator = &foundation::SwipePages::MakeDots(dots, pages.swipe);
    view.toggleTemplate = foundation::SwipePages::DotTemplate("NewsDot");
    view.showNextDayToggle = &DeclineToggle(card);

    // Starts hidden to match the pod's initial Close state; the view shows the panel when the
    // state turns to Open.
    panel.Hide(true);
    return view;
}

} // namespace help
