/*
 * Assembles the date picker's scene tree under a given parent and fills in the handles, labels and
 * cell templates CalendarController works with. Build adds the controller to a switched-off root,
 * creates the dim background, the card, the day view, the selector and the page panels, then
 * switches the root on and hides both views. Cells are not created directly in Build: the
 * controller receives templates whose builders run later and pass through the cell-dressing code
 * here. Creation order matters throughout, because later siblings are drawn over earlier ones.
 */
#include "foundation/calendar/CalendarControllerBuilder.h"

#include "foundation/calendar/CalendarController.h"
#include "foundation/calendar/CalendarDateItem.h"
#include "foundation/calendar/CalendarMonthItem.h"
#include "foundation/calendar/CalendarYearItem.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <memory>

namespace foundation {

using platform::runtime::SceneObject;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::Text;
using platform::ui::UIView;

namespace {

// Positions below are offsets from the card's centre with y pointing up. The card therefore spans
// -492 to 492 across and -540 to 540 in height, and the inner width leaves a margin of 48 on each
// side.
constexpr float CARD_WIDTH = 984;
constexpr float CARD_HEIGHT = 1080;
constexpr float INNER_WIDTH = 888;
constexpr float HEADER_Y = 444;
constexpr float ARROW_SIZE = 96;
// Half the inner width less half an arrow, 444 - 48 = 396, so the outer edge of each arrow lands
// exactly on the inner edge at 444.
constexpr float ARROW_X = INNER_WIDTH / 2 - ARROW_SIZE / 2;
constexpr float WEEKDAY_Y = 342;
// Centred at -34, the day panel runs from 296 down to -364. Its top stays 16 below the weekday
// labels, which are 60 high around 342 and end at 312.
constexpr float DAY_PANEL_HEIGHT = 660;
constexpr float DAY_PANEL_Y = -34;
// The pages have no weekday row, so their panel starts higher: 8 + 372 = 380 down to 8 - 372 =
// -364. Height and centre must change together to keep the same bottom edge as the day panel.
constexpr float PAGE_PANEL_HEIGHT = 744;
constexpr float PAGE_PANEL_Y = 8;
constexpr float BUTTONS_Y = -464;
constexpr float BOTTOM_BUTTON_WIDTH = 400;
constexpr float DAY_MARK_SIZE = 92;
constexpr float PAGE_MARK_WIDTH = 232;

// A transparent raycast target, so the whole area of a cell or a label button takes the tap.
Image& TapArea(SceneObject& object) {
    auto& image = object.AddComponent<Image>();
    image.SetColor({1, 1, 1, 0});
    image.SetRaycastTarget(true);
    return image;
}

// A round arrow button; the chevron is drawn as text in the heading face.
Button& ArrowButton(SceneObject& parent, const std::string& name, const std::string& category, const char* glyph,
                    float x, float y) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, {ARROW_SIZE, ARROW_SIZE}, {x, y});
    auto& image = object.AddComponent<Image>();
    image.SetColor(Theme::SECONDARY_BUTTON);
    // A radius of half the side, 48 for a 96 square, makes the image a circle.
    image.SetCornerRadius(ARROW_SIZE / 2);
    auto& button = object.AddComponent<Button>();
    // The one name serves both as the scene object's name and as the button's name within the
    // category.
    button.SetCategoryAndName(category, name);
    Text& label = Theme::Label(object, "Label", glyph, Theme::TextRole::Heading, {ARROW_SIZE, ARROW_SIZE}, {},
                               Theme::PRIMARY);
    label.SetWrap(false);
    label.SetBold(true);
    return button;
}

// A flat text button of the header: the label is the month or year the grid shows.
Button& HeaderTextButton(SceneObject& parent, const std::string& name, const std::string& category, float width,
                         float x, Text*& label) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, {width, ARROW_SIZE}, {x, HEADER_Y});
    auto& image = object.AddComponent<Image>();
    image.SetColor(Theme::SECONDARY_BUTTON);
    image.SetCornerRadius(ARROW_SIZE / 2);
    auto& button = object.AddComponent<Button>();
    button.SetCategoryAndName(category, name);
    // The button is the return value, so the label goes back through the reference parameter. It
    // starts empty, and its width is reduced by SPACE_M to keep the text off the rounded ends.
    label = &Theme::Label(object, "Label", "", Theme::TextRole::Heading, {width - Theme::SPACE_M, ARROW_SIZE}, {},
                          Theme::TEXT_PRIMARY);
    label->SetWrap(false);
    return button;
}

// The radius follows the height, so a 92 by 92 day mark becomes a circle and a 232 by 96 page mark
// becomes a pill. The mark starts inactive, takes no raycasts, and is switched as a whole object
// by the cell that owns it.
SceneObject& Mark(SceneObject& cell, platform::runtime::Vector2 size) {
    SceneObject& object = cell.CreateChild("Selected");
    Theme::Place(object, size);
    auto& image = object.AddComponent<Image>();
    image.SetColor(Theme::SECONDARY_BUTTON);
    image.SetCornerRadius(size.y / 2);
    image.SetRaycastTarget(false);
    object.SetActive(false);
    return object;
}

// Serves month and year cells alike, since both inherit the button, selectedImage and label
// handles from CalendarPageItem. The mark is created before the label so that the text is drawn
// over it.
template <class Item> void DressPageCell(Item& item) {
    SceneObject& object = item.GetSceneObject();
    platform::ui::RectTransform::Of(object);
    TapArea(object);
    item.button = &object.AddComponent<Button>();
    item.selectedImage = &Mark(object, {PAGE_MARK_WIDTH, ARROW_SIZE});
    Text& label = Theme::Label(object, "Label", "", Theme::TextRole::Heading, {PAGE_MARK_WIDTH, ARROW_SIZE});
    label.SetWrap(false);
    // Keeps the text from intercepting the tap, which belongs to the transparent image on the cell
    // itself.
    label.SetRaycastTarget(false);
    item.label = &label;
}

// With a null parent the object is created directly in the runtime instead. Callers dereference
// Runtime::Current() to pass the fallback, so a current runtime is required even when a parent is
// given.
SceneObject& CellObject(SceneObject* parent, const char* name, platform::runtime::Runtime& fallback) {
    return parent ? parent->CreateChild(name) : fallback.CreateObject(name);
}

// Adapts a function that returns a cell component to the SceneObject builder a ResourceTemplate
// takes. The lambda stores only the function pointer, so the template does not depend on anything
// local to Build.
template <class T> ResourceTemplate<T> CellTemplate(const char* path, T& (*build)(SceneObject*)) {
    auto builder = std::make_shared<const ResourceTemplate<SceneObject>::Builder>(
        [build](SceneObject* parent) -> SceneObject& { return build(parent).GetSceneObject(); });
    return ResourceTemplate<T>(path, builder);
}

} // namespace

// Expects the component to be on its object already and fills its three handles. The tap area and
// button go on the cell itself; the mark and then the label become children, which puts the day
// number above the mark.
void CalendarControllerBuilder::DressDateCell(CalendarDateItem& item) {
    SceneObject& object = item.GetSceneObject();
    platform::ui::RectTransform::Of(object);
    TapArea(object);
    item.button = &object.AddComponent<Button>();
    item.selectedImage = &Mark(object, {DAY_MARK_SIZE, DAY_MARK_SIZE});
    Text& label = Theme::Label(object, "Label", "", Theme::TextRole::Body, {DAY_MARK_SIZE + 24, DAY_MARK_SIZE});
    label.SetWrap(false);
    item.label = &label;
}

// The component must be added before DressDateCell, which reaches the scene object through it and
// stores the handles in it.
CalendarDateItem& CalendarControllerBuilder::BuildDateCell(SceneObject* parent) {
    SceneObject& object = CellObject(parent, "DateCell", *platform::runtime::Runtime::Current());
    auto& item = object.AddComponent<CalendarDateItem>();
    DressDateCell(item);
    return item;
}

CalendarMonthItem& CalendarControllerBuilder::BuildMonthCell(SceneObject* parent) {
    SceneObject& object = CellObject(parent, "MonthCell", *platform::runtime::Runtime::Current());
    auto& item = object.AddComponent<CalendarMonthItem>();
    DressPageCell(item);
    return item;
}

CalendarYearItem& CalendarControllerBuilder::BuildYearCell(SceneObject* parent) {
    SceneObject& object = CellObject(parent, "YearCell", *platform::runtime::Runtime::Current());
    auto& item = object.AddComponent<CalendarYearItem>();
    DressPageCell(item);
    return item;
}

// The returned controller is owned by the new root object under parent. An empty dateCellBuilder
// keeps the standard day cell.
CalendarController& CalendarControllerBuilder::Build(SceneObject& parent, bool isMonthly, const std::string& category,
                                                     DateCellBuilder dateCellBuilder) {
    SceneObject& root = parent.CreateChild("CalendarController");
    Theme::Stretch(root);
    // The controller makes its cells when first enabled: hand it the scene first.
    root.SetActive(false);
    auto& controller = root.AddComponent<CalendarController>();
    controller.isMonthly = isMonthly;
    // Kept on the controller because the cells do not exist yet, so their buttons cannot be
    // registered here.
    controller.cellButtonCategory = category;

    // Created before the panel, so it lies behind the card. Its image is a raycast target and
    // carries the dismiss button, which makes the dimmed area around the card tappable.
    SceneObject& background = root.CreateChild("Background");
    Theme::Stretch(background);
    auto& dim = background.AddComponent<Image>();
    dim.SetColor({Theme::DIM.r, Theme::DIM.g, Theme::DIM.b, Theme::DIM_ALPHA});
    dim.SetRaycastTarget(true);
    auto& dismiss = background.AddComponent<Button>();
    dismiss.SetCategoryAndName(category, DISMISS_BUTTON);
    auto& backgroundView = background.AddComponent<UIView>();
    backgroundView.SetCategoryAndName(category, "Background");
    controller.backgroundPanel = &backgroundView;
    controller.dismissButton = &dismiss;

    SceneObject& panel = root.CreateChild("CalendarPanel");
    Theme::Place(panel, {CARD_WIDTH, CARD_HEIGHT});
    auto& panelView = panel.AddComponent<UIView>();
    panelView.SetCategoryAndName(category, "CalendarPanel");
    panelView.SetShowAnimation(platform::ui::UIViewAnimation::FadeScale({0.9f, 0.9f}));
    panelView.SetHideAnimation(platform::ui::UIViewAnimation::FadeScale({0.9f, 0.9f}));
    controller.calendarPanel = &panelView;
    Image& card = Theme::Card(panel, "Card", {CARD_WIDTH, CARD_HEIGHT});
    SceneObject& body = card.GetSceneObject();

    // The day grid's header and weekday row.
    SceneObject& detail = body.CreateChild("DateDetail");
    Theme::Place(detail, {CARD_WIDTH, CARD_HEIGHT});
    controller.dateDetail = &detail;
    controller.monthPrevButton = &ArrowButton(detail, MONTH_PREV_BUTTON, category, "‹", -ARROW_X, HEADER_Y);
    controller.monthNextButton = &ArrowButton(detail, MONTH_NEXT_BUTTON, category, "›", ARROW_X, HEADER_Y);
    Text* monthLabel = nullptr;
    Text* yearLabel = nullptr;
    // The month button covers -282 to 98 and the year button 114 to 334, so both fit between the
    // arrows, whose inner edges are at -348 and 348.
    controller.monthButton = &HeaderTextButton(detail, MONTH_BUTTON, category, 380, -92, monthLabel);
    controller.yearButton = &HeaderTextButton(detail, YEAR_BUTTON, category, 220, 224, yearLabel);
    controller._monthNumText = monthLabel;
    controller._yearNumText = yearLabel;
    // INNER_WIDTH is a float, so this is about 126.86 and not a truncated integer.
    float column = INNER_WIDTH / 7;
    for (int day = 0; day < 7; ++day) {
        // Adding 0.5 centres each label in its column: day 0 sits at about -380.6, day 3 at 0 and
        // day 6 at about 380.6. Day 0 is Sunday and takes the danger colour.
        Text& weekday = Theme::Label(detail, "Weekday" + std::to_string(day),
                                     LocalizeManager::GetLocalize(WEEKDAY_KEY_PREFIX + std::to_string(day)),
                                     Theme::TextRole::Caption, {column, 60},
                                     {-INNER_WIDTH / 2 + column * (float(day) + 0.5f), WEEKDAY_Y},
                                     day == 0 ? Theme::DANGER : Theme::TEXT_SECONDARY);
        weekday.SetWrap(false);
    }

    // The month and year pages' selector.
    SceneObject& selector = body.CreateChild("YearSelecter");
    // Same size and place as the day view's part, with its own arrows on the same header row. The
    // two overlap, so the controller is given each as a whole object to show or hide.
    Theme::Place(selector, {CARD_WIDTH, CARD_HEIGHT});
    controller.yearSelecter = &selector;
    controller.backButton = &ArrowButton(selector, BACK_BUTTON, category, "‹", -ARROW_X, HEADER_Y);
    controller.nextButton = &ArrowButton(selector, NEXT_BUTTON, category, "›", ARROW_X, HEADER_Y);
    // 888 - 2 * 96 = 696, exactly the space between the two arrows.
    Text& title = Theme::Label(selector, "Title", "", Theme::TextRole::Heading, {INNER_WIDTH - 2 * ARROW_SIZE, ARROW_SIZE},
                               {0, HEADER_Y});
    title.SetWrap(false);
    controller.yearNumYearPanelText = &title;

    // The grid belongs to the day view's part.
    SceneObject& dayPanel = detail.CreateChild("DayPanel");
    Theme::Place(dayPanel, {INNER_WIDTH, DAY_PANEL_HEIGHT}, {0, DAY_PANEL_Y});
    controller.dayPanel = &dayPanel;
    // Unlike the day panel, the month and year panels hang from the card body, so switching the
    // selector off does not hide them.
    SceneObject& monthPanel = body.CreateChild("MonthPanel");
    Theme::Place(monthPanel, {INNER_WIDTH, PAGE_PANEL_HEIGHT}, {0, PAGE_PANEL_Y});
    controller.monthPanel = &monthPanel;
    SceneObject& yearPanel = body.CreateChild("YearPanel");
    Theme::Place(yearPanel, {INNER_WIDTH, PAGE_PANEL_HEIGHT}, {0, PAGE_PANEL_Y});
    controller.yearPanel = &yearPanel;

    // 444 - 200 = 244, so the buttons cover -444 to -44 and 44 to 444, flush with the inner edges.
    float buttonX = INNER_WIDTH / 2 - BOTTOM_BUTTON_WIDTH / 2;
    controller.todayButton = &Theme::PillButton(body, TODAY_BUTTON, category, LocalizeManager::GetLocalize(TODAY_TEXT_KEY),
                                                Theme::ButtonRole::Secondary, BOTTOM_BUTTON_WIDTH, {-buttonX, BUTTONS_Y});
    controller.exitButton = &Theme::PillButton(body, EXIT_BUTTON, category, LocalizeManager::GetLocalize(EXIT_TEXT_KEY),
                                               Theme::ButtonRole::Primary, BOTTOM_BUTTON_WIDTH, {buttonX, BUTTONS_Y});

    controller.dateCell = CellTemplate<CalendarDateItem>("CalendarDateItem", &BuildDateCell);
    if (dateCellBuilder) {
        // The caller's builder is captured by value, because cells are made from the template
        // after Build has returned.
        auto builder = std::make_shared<const ResourceTemplate<SceneObject>::Builder>(
            [dateCellBuilder](SceneObject* cellParent) -> SceneObject& {
                SceneObject& object = CellObject(cellParent, "DateCell", *platform::runtime::Runtime::Current());
                // The builder must add its component to the object it is given: dressing follows
                // the returned component, while the template hands back this object. Its own parts
                // come first and end up beneath the mark and label.
                DressDateCell(dateCellBuilder(object));
                return object;
            });
        controller.dateCell = ResourceTemplate<CalendarDateItem>("CalendarDiaryDateItem", builder);
    }
    controller.monthCell = CellTemplate<CalendarMonthItem>("CalendarMonthItem", &BuildMonthCell);
    controller.yearCell = CellTemplate<CalendarYearItem>("CalendarYearItem", &BuildYearCell);

    // Enabling comes after the last handle and template is assigned, since the controller uses
    // them as soon as it is enabled.
    root.SetActive(true);
    // Closed until a screen opens it.
    backgroundView.Hide(true);
    panelView.Hide(true);
    return controller;
}

} // namespace foundation
