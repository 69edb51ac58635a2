/*
 * Builds the category screen and the article list screen in code. Each builder makes a screen
 * under parent, puts Head at its top and a list area below, stores the parts in the fields of the
 * view component and hides the screen before returning the view. No cell is created at that point:
 * CategoryCell and ArticleCell return templates whose lambda makes one cell per call, and both
 * pass through CellParts, so a change there alters both lists. A view is usable only once its
 * fields are filled, which is why the builders do that before they return.
 */
#include "help/advicelists/AdviceListScreens.h"

#include "help/advice/AdviceLayout.h"
#include "help/advicelists/AdviceCategoryCellView.h"
#include "help/advicelists/AdviceCategoryListPanelView.h"
#include "help/advicelists/AdviceCategoryReuseScrollview.h"
#include "help/advicelists/AdviceCellView.h"
#include "help/advicelists/AdviceListPanelView.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/localisation/LocalizedText.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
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

constexpr float M = Theme::SAFE_MARGIN;
constexpr float COLUMN = Theme::COLUMN_WIDTH;
// Fixed, not derived from Head, whose subtitle ends at M + 290. Moving or enlarging a line of the
// head means checking this value as well.
constexpr float LIST_TOP = 372;
constexpr float SHADOW_DROP = 12;
constexpr float PAD = Theme::SPACE_L;

// The screen's head: the back button, the title and a line under it.
platform::ui::Text& Head(SceneObject& screen, const char* back, const std::string& title, const char* subtitleKey) {
    AdviceLayout::Pill(screen, back, L("advice_back_button"), Theme::ButtonRole::Secondary, 260, M, M);
    platform::ui::Text& heading = Q::LeftLabel(screen, "Title", title, Role::Title, {COLUMN, 90}, M, M + 120);
    heading.SetBold(true);
    platform::ui::Text& subtitle =
        Q::LeftLabel(screen, "Subtitle", L(subtitleKey), Role::Body, {COLUMN, 70}, M, M + 220, Theme::TEXT_SECONDARY);
    // The line speaks in the user's variant, which the home scene picks after this is built.
    subtitle.GetSceneObject().AddComponent<foundation::LocalizedText>().key = subtitleKey;
    // The article list keeps this label, which it starts empty, as its titleText. The category
    // screen has its title already and ignores the result.
    return heading;
}

// What both cells are made of: the shadow and the background in the item's colour (the
// background takes the tap), the picture with its loading mark over it, the title.
template <class Cell> Cell& CellParts(SceneObject& cell, float height, float picture, Role titleRole) {
    // Cell can be any component that has the fields filled below and a BUTTON_PREFIX.
    auto& view = cell.AddComponent<Cell>();
    // The shadow is as tall as the card but lies SHADOW_DROP lower, so the card gives up that much
    // of the cell. A cell of 300 has a card of 288, and its shadow ends at 12 + 288 = 300, inside
    // the cell.
    const float cardHeight = height - SHADOW_DROP;
    // The lower edge in the item's colour, darkened a little by a tint over it.
    platform::ui::Image& shadow = Q::Box(cell, "Shadow", {COLUMN, cardHeight}, 0, SHADOW_DROP, Theme::CARD, Theme::CARD_RADIUS);
    view.backgroundShadowCellImage = &shadow;
    // A separate image that the view is not given, so repainting the shadow for another item
    // leaves the darkening in place. It has the shadow's size and position to cover it exactly.
    Q::Box(cell, "ShadowTint", {COLUMN, cardHeight}, 0, SHADOW_DROP, Theme::CARD_SHADOW, Theme::CARD_RADIUS)
        .SetColor({0x23 / 255.f, 0x26 / 255.f, 0x4A / 255.f, 0.14f});
    platform::ui::Image& background = Q::Box(cell, "Background", {COLUMN, cardHeight}, 0, 0, Theme::CARD, Theme::CARD_RADIUS);
    // The button sits on this image's object, so the image has to receive the touches.
    background.SetRaycastTarget(true);
    view.backgroundCellImage = &background;
    auto& button = background.GetSceneObject().AddComponent<platform::ui::Button>();
    // Cells of one kind all get the same button name here, as the item is not known while the cell
    // is built.
    button.SetCategoryAndName(AdviceLayout::CATEGORY, Cell::BUTTON_PREFIX);
    view.cellButton = &button;
    // Centres the picture in the card, not in the cell: (288 - 220) / 2 = 34 for a category, (252
    // - 200) / 2 = 26 for an article.
    const float top = (cardHeight - picture) / 2;
    platform::ui::Image& image = Q::Box(cell, "Picture", {picture, picture}, PAD, top, {1, 1, 1, 1}, 0);
    view.cellImage = &image;
    // Same size and place as the picture, so it covers the picture until it is switched off. The
    // label is its child and disappears with it.
    platform::ui::Image& loading = Q::Box(cell, "Loading", {picture, picture}, PAD, top, Theme::SECONDARY_BUTTON, 28);
    Theme::Label(loading.GetSceneObject(), "Label", L("advice_loading_picture"), Role::Caption, {picture - 16, 60}, {},
                 Theme::TEXT_SECONDARY);
    view.loadingIndicator = &loading.GetSceneObject();
    const float textX = PAD + picture + PAD;
    // The title's box ends at COLUMN - PAD - 40 and the chevron's begins at COLUMN - PAD - 28,
    // which keeps 12 units free between them however wide the picture is.
    platform::ui::Text& title =
        Q::LeftLabel(cell, "Title", "", titleRole, {COLUMN - textX - PAD - 40, cardHeight - 2 * Theme::SPACE_S}, textX, Theme::SPACE_S);
    title.SetBold(true);
    title.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    view.titleText = &title;
    Q::LeftLabel(cell, "Chevron", "›", Role::Title, {40, 100}, COLUMN - PAD - 28, (cardHeight - 100) / 2, Theme::TEXT_SECONDARY);
    return view;
}

foundation::ResourceTemplate<foundation::BaseCell<AdviceCategoryBean>> CategoryCell() {
    using Template = foundation::ResourceTemplate<foundation::BaseCell<AdviceCategoryBean>>;
    // The builder captures nothing, so the template stays usable after this function and the
    // screen builder have returned.
    return Template("AdviceCategoryCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("AdviceCategoryCell");
        RectTransform::Of(cell).SetSizeDelta({COLUMN, AdviceListScreens::CATEGORY_CELL_HEIGHT});
        CellParts<AdviceCategoryCellView>(cell, AdviceListScreens::CATEGORY_CELL_HEIGHT, 220, Role::Heading);
        return cell;
    }));
}

foundation::ResourceTemplate<AdviceCellView> ArticleCell() {
    using Template = foundation::ResourceTemplate<AdviceCellView>;
    return Template("AdviceCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("AdviceCell");
        RectTransform& rect = RectTransform::Of(cell);
        // Anchored to both upper corners of its parent, the cell takes the parent's width, and the
        // 0 in the size delta adds nothing to it. With the pivot on the upper edge, a position
        // counts from the top of the list.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, AdviceListScreens::ARTICLE_CELL_HEIGHT});
        CellParts<AdviceCellView>(cell, AdviceListScreens::ARTICLE_CELL_HEIGHT, 200, Role::Body);
        return cell;
    }));
}

} // namespace

AdviceCategoryListPanelView& AdviceListScreens::BuildCategoryScreen(SceneObject& parent) {
    platform::ui::UIView& screen = AdviceLayout::Screen(parent, CATEGORY_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    Head(object, CATEGORY_BACK, L("advice_category_title"), "advice_category_subtitle");
    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, M);
    auto& scroll = list.AddComponent<AdviceCategoryReuseScrollview>();
    scroll.SetCellObject(CategoryCell());
    scroll.SetDefaultCellSize(CATEGORY_CELL_HEIGHT);
    scroll.SetSpacing(Theme::SPACE_M);
    auto& view = object.AddComponent<AdviceCategoryListPanelView>();
    view.scrollView = &scroll;
    // Hidden last, when the view and its list are complete.
    screen.Hide(true);
    return view;
}

AdviceListPanelView& AdviceListScreens::BuildListScreen(SceneObject& parent) {
    platform::ui::UIView& screen = AdviceLayout::Screen(parent, LIST_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<AdviceListPanelView>();
    view.titleText = &Head(object, LIST_BACK, "", "advice_list_subtitle");
    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, M);
    // Relies on ListArea having put a ScrollView on the object it returns; the pointer is used
    // without a check.
    auto* scroll = list.GetComponent<platform::ui::ScrollView>();
    RectTransform* content = scroll->Content();
    // The content is set up like the cells, as wide as its parent and hanging from the top. It
    // starts with no height.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    view.scrollRect = scroll;
    view.contentTransform = content;
    view.cellObject = ArticleCell();
    view.advicePanelUIView = &screen;
    // Replaces the view's default of 260. It has to equal the height the template gives a cell,
    // 264, or the rows and the cells would disagree.
    view.cellHeight = ARTICLE_CELL_HEIGHT;
    view.spacing = Theme::SPACE_M;
    screen.Hide(true);
    return view;
}

} // namespace help
