/*
 * Builds the tutorials' screens in code: the manager with its slideshow template, and the
 * settings' list with its graph node. The templates hold builders that create the objects and fill
 * the handles which the views' own Init methods read later. A slideshow is made by
 * TutorialsManager for each showing, while the list panel is built once by BuildList and shown and
 * hidden by its node. Both panels are hidden at the end of their construction, and BuildList
 * leaves calling Init on the list view to its caller.
 */
#include "home/tutorial/TutorialScreens.h"

#include "foundation/list/SwipePages.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/theme/Theme.h"
#include "home/tutorial/AllTutorialCellView.h"
#include "home/tutorial/AllTutorialPanelView.h"
#include "home/tutorial/TutorialsCellView.h"
#include "home/tutorial/TutorialsManager.h"
#include "home/tutorial/TutorialsPanelView.h"
#include "platform/graph/Graph.h"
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

#include <memory>
#include <string>

namespace home {

namespace {

using foundation::LocalizeManager;
using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::Vector2;
using platform::runtime::SceneObject;
using platform::ui::RectTransform;

constexpr float CARD_WIDTH = 960;
constexpr float CARD_HEIGHT = 1500;
constexpr float ENTRY_HEIGHT = 150;

// Adds a picture that keeps its proportions within the given size and takes no touches, so that a
// slide or the card's background does not catch taps or swipes meant for the controls around it.
platform::ui::Image& Picture(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at = {}) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, size, at);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

foundation::ResourceTemplate<TutorialsCellView> SlideTemplate() {
    using Template = foundation::ResourceTemplate<TutorialsCellView>;
    // The builder is held by shared pointer. It leaves the picture empty; TutorialsCellView::Init
    // loads it from the slide's key.
    return Template("TutorialsCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& slide = parent->CreateChild("TutorialsCell");
        RectTransform::Of(slide).SetSizeDelta({TutorialScreens::PAGE_WIDTH, TutorialScreens::PAGE_HEIGHT});
        auto& view = slide.AddComponent<TutorialsCellView>();
        view.newsImage = &Picture(slide, "Picture", {TutorialScreens::PAGE_WIDTH, TutorialScreens::PAGE_HEIGHT});
        return slide;
    }));
}

// The view sits on the root and the UIView panel is its child, so when TutorialsPanelView::Close
// destroys the view's own object, the dimming, card, pager and dots go with it.
foundation::ResourceTemplate<TutorialsPanelView> PanelTemplate() {
    using Template = foundation::ResourceTemplate<TutorialsPanelView>;
    return Template(TutorialScreens::PANEL, std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& root = parent->CreateChild(TutorialScreens::PANEL);
        Theme::Stretch(root);
        auto& view = root.AddComponent<TutorialsPanelView>();
        platform::ui::UIView& panel = Theme::Panel(root, TutorialScreens::PANEL, TutorialScreens::CATEGORY);
        SceneObject& object = panel.GetSceneObject();
        view.newsPanel = &panel;
        platform::ui::Image& dim = Theme::Dim(object, "Dim");
        dim.SetColor({Theme::DIM.r, Theme::DIM.g, Theme::DIM.b, Theme::DIM_ALPHA});
        // The dimmed area is itself a button, so a tap beside the card closes the slideshow
        // through the same listener as the close button.
        auto& background = dim.GetSceneObject().AddComponent<platform::ui::Button>();
        background.SetCategoryAndName(TutorialScreens::CATEGORY, TutorialScreens::BACKGROUND_BUTTON);
        view.bgCloseButton = &background;
        SceneObject& card = Theme::Card(object, "Card", {CARD_WIDTH, CARD_HEIGHT}).GetSceneObject();
        card.GetComponent<platform::ui::Image>()->SetCornerRadius(Theme::CARD_RADIUS);
        view.bgBotImage = &Picture(card, "Background", {CARD_WIDTH, CARD_HEIGHT});
        // Puts the pager's top edge 60 below the card's: 750 - 60 - 540 = 150 for its centre, and
        // 150 + 540 = 690 for its top.
        constexpr float PAGER_Y = CARD_HEIGHT / 2 - 60 - TutorialScreens::PAGE_HEIGHT / 2;
        SceneObject& pager = card.CreateChild("TutorialsPager");
        Theme::Place(pager, {TutorialScreens::PAGE_WIDTH, TutorialScreens::PAGE_HEIGHT}, {0, PAGER_Y});
        // One call yields both the swipe control and its content; slides are added to the content,
        // and the dots below are bound to the swipe control.
        foundation::SwipePages::Pager pages = foundation::SwipePages::MakePager(pager);
        view.swipePager = &pages.swipe;
        view.contentView = &pages.content;
        view.tutorialsCellView = SlideTemplate();
        // Measured from the pager's lower edge at 150 - 540 = -390: down by SPACE_L, then by 20,
        // half the row's height of 40, since places are given for centres.
        constexpr float DOTS_Y = PAGER_Y - TutorialScreens::PAGE_HEIGHT / 2 - Theme::SPACE_L - 20;
        SceneObject& dots = card.CreateChild("TutorialsPagination");
        Theme::Place(dots, {TutorialScreens::PAGE_WIDTH, 40}, {0, DOTS_Y});
        view.pagination = &dots;
        view.pageIndicator = &foundation::SwipePages::MakeDots(dots, pages.swipe);
        // The row starts without dots; TutorialsPanelView::Init makes them from this template once
        // it knows the number of slides, and makes none for a single slide.
        view.toggleTemplate = foundation::SwipePages::DotTemplate("TutorialsDot");
        // The last offset keeps the button's lower edge 60 above the card's: -750 + 60, plus half
        // the button's height to reach its centre.
        view.tutorialsCloseButton = &Theme::PillButton(
            card, TutorialScreens::CLOSE_BUTTON, TutorialScreens::CATEGORY, LocalizeManager::GetLocalize("tutorial_close_button"),
            Theme::ButtonRole::Primary, 480, {0, -CARD_HEIGHT / 2 + 60 + Theme::PRIMARY_BUTTON_HEIGHT / 2});
        // Hidden until the frame after TutorialsPanelView::Init, which shows it once the slides
        // are in place.
        panel.Hide(true);
        return root;
    }));
}

// Makes one list entry with an empty title and no tap action; AllTutorialCellView::Init supplies
// both, along with the background colour.
foundation::ResourceTemplate<AllTutorialCellView> EntryTemplate() {
    using Template = foundation::ResourceTemplate<AllTutorialCellView>;
    return Template("AllTutorialCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        // Named by its place, so that each entry is a button of its own.
        const std::string name = std::string(TutorialScreens::ENTRY_BUTTON) + std::to_string(parent->Children().size());
        // The count was taken before this child exists, so the first entry is Entry0. CreateCells
        // adds the entries in list order to a parent that starts empty, which keeps the number
        // equal to the tutorial's index.
        SceneObject& entry = parent->CreateChild(name);
        Theme::Place(entry, {Theme::COLUMN_WIDTH, ENTRY_HEIGHT}, {0, 0});
        auto& view = entry.AddComponent<AllTutorialCellView>();
        auto& image = entry.AddComponent<platform::ui::Image>();
        image.SetCornerRadius(Theme::CARD_RADIUS);
        view.bgCell_image = &image;
        auto& button = entry.AddComponent<platform::ui::Button>();
        button.SetCategoryAndName(TutorialScreens::CATEGORY, name);
        view.situationsButton = &button;
        // The label is 60 narrower than the padded column and shifted 30 to the left, so all of
        // that 60 is freed on the right, where the chevron stands.
        view.Title = &Theme::LineLabel(entry, "Title", "", Theme::TextRole::Heading,
                                       {Theme::COLUMN_WIDTH - 2 * Theme::SPACE_XL - 60, ENTRY_HEIGHT}, {-30, 0});
        // The box is 80 wide, so taking SPACE_L and 40 from the half column leaves its right edge
        // SPACE_L inside the entry.
        Theme::Label(entry, "Chevron", "›", Theme::TextRole::Title, {80, ENTRY_HEIGHT},
                     {Theme::COLUMN_WIDTH / 2 - Theme::SPACE_L - 40, 0}, Theme::TEXT_SECONDARY);
        return entry;
    }));
}

void Goto(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

} // namespace

TutorialsManager& TutorialScreens::BuildManager(SceneObject& canvas) {
    SceneObject& object = canvas.CreateChild("TutorialsManager");
    // The object stays inactive until the template is set. Activating it last means that OnEnable,
    // which starts loading the list, finds a manager that can already show a panel.
    object.SetActive(false);
    auto& manager = object.AddComponent<TutorialsManager>();
    manager.tutorialsPanelView = PanelTemplate();
    object.SetActive(true);
    return manager;
}

// Builds the list panel without its entries, which AllTutorialPanelView creates when the settings
// ask for them, and registers the graph node that shows it.
AllTutorialPanelView& TutorialScreens::BuildList(SceneObject& canvas, platform::graph::Graph& graph) {
    platform::ui::UIView& panel = Theme::Panel(canvas, LIST_PANEL, CATEGORY);
    SceneObject& object = panel.GetSceneObject();
    auto& view = object.AddComponent<AllTutorialPanelView>();
    // Opaque, so that the home screen's robot does not show through the list.
    SceneObject& backdrop = object.CreateChild("Backdrop");
    Theme::Stretch(backdrop);
    backdrop.AddComponent<platform::ui::Image>().SetColor(Theme::BACKGROUND_TOP);
    // Shared by the title, the back button and the start of the entries, so the three move
    // together.
    constexpr float TITLE_Y = 700;
    Theme::Label(object, "Title", LocalizeManager::GetLocalize("tutorial_list_title"), Theme::TextRole::Title,
                 {Theme::COLUMN_WIDTH - 2 * 320, Theme::TITLE_SIZE * Theme::LINE_HEIGHT}, {0, TITLE_Y})
        .SetBold(true);
    SceneObject& cells = object.CreateChild("Entries");
    // The first entry's top lies 80 and SPACE_L below the title's centre; half an entry more gives
    // the centre: 700 - 80 - 75 = 545, less SPACE_L.
    Theme::Place(cells, {Theme::COLUMN_WIDTH, ENTRY_HEIGHT}, {0, TITLE_Y - 80 - Theme::SPACE_L - ENTRY_HEIGHT / 2});
    view.cellParent = &cells;
    view.tutorialCellView = EntryTemplate();
    // Replaces the view's default pitch. It must include the entry's height, as it is measured
    // from top to top; SPACE_M is the free strip between two entries.
    view.cellPitch = ENTRY_HEIGHT + Theme::SPACE_M;
    // One colour for each of the BACKGROUND_COUNT places, since NextBackground steps through them
    // all. Channels are divided by 255 to fall between 0 and 1: 0xE6 is 230, about 0.90.
    view.cellBackground = {Color{0xE6 / 255.f, 0xEB / 255.f, 0xFE / 255.f, 1}, Color{0xFF / 255.f, 0xED / 255.f, 0xD9 / 255.f, 1},
                           Color{0xDD / 255.f, 0xF5 / 255.f, 0xEA / 255.f, 1}, Color{0xFD / 255.f, 0xE4 / 255.f, 0xEA / 255.f, 1},
                           Color{0xEF / 255.f, 0xE6 / 255.f, 0xFB / 255.f, 1}};
    // Half of the width 240 is added to the column's left edge, which aligns the button with that
    // edge.
    Theme::PillButton(object, LIST_BACK_BUTTON, CATEGORY, LocalizeManager::GetLocalize("tutorial_list_back"),
                      Theme::ButtonRole::Secondary, 240, {-Theme::COLUMN_WIDTH / 2 + 120, TITLE_Y})
        .AddListener([] { Goto(SETTINGS_NODE); });
    // From here on the node's enter and exit actions control visibility, so CATEGORY and
    // LIST_PANEL there must match the names given to the panel above.
    panel.Hide(true);
    graph.AddNode(LIST_NODE)
        .ShowOnEnter(CATEGORY, LIST_PANEL)
        .HideOnExit(CATEGORY, LIST_PANEL)
        .ExitLink(SETTINGS_NODE);
    return view;
}

} // namespace home
