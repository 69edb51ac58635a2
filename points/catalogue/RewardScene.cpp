/*
 * Builds the reward list, detail, code and history screens and adds their navigation nodes to the
 * graph. Build gives each screen its own view and lets one helper per screen create the objects,
 * add the view components and point their handles at those objects. No Init is called here, so the
 * returned panels still have to be started. Screens and buttons meet the graph only through
 * category and name strings, so a rename has to be made on both sides. TopLeft positions run down
 * from the parent's top-left corner, while offsets given to the Theme helpers start at the centre.
 */
#include "points/catalogue/RewardScene.h"

#include "foundation/list/BaseCell.h"
#include "foundation/loading/SkyBackgroundBuilder.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/resources/ResourceTemplate.h"
#include "foundation/robot/BotGender.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/theme/Theme.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphNode.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "points/catalogue/RewardCellDataView.h"
#include "points/catalogue/RewardCellView.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardPanelView.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/catalogue/RewardSortDropdown.h"
#include "points/catalogue/RewardTopPanelView.h"
#include "points/history/HistoryGraph.h"
#include "points/history/HistoryNoDataView.h"
#include "points/history/HistoryPanelView.h"
#include "points/history/HistoryRecievedPointCellView.h"
#include "points/history/HistoryRecievedPointPanelView.h"
#include "points/history/HistoryRedeemCellView.h"
#include "points/history/HistoryRedeemPanelView.h"
#include "points/history/HistoryTopNavigatorPanelView.h"
#include "points/redeem/RewardDetailPanelView.h"
#include "points/redeem/RewardRedeemCodePanelView.h"
#include "points/rewards/PointFigureRow.h"
#include "points/rewards/RewardState.h"
#include "points/rewards/RewardStateColor.h"

#include <memory>
#include <type_traits>

namespace points {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAlignment;
using Role = Theme::TextRole;

std::string L(const char* key) { return foundation::LocalizeManager::GetLocalize(key); }

constexpr float W = Theme::CANVAS_WIDTH;
constexpr float H = Theme::CANVAS_HEIGHT;
constexpr float M = Theme::SAFE_MARGIN;
// The header card holds the title row, the balance row and the sort pill under them.
constexpr float HEADER_CARD_HEIGHT = 416;
// Measured from the top of the screen: the card starts one margin down, so its lower edge lies at
// M + 416. The list area hangs below this line.
constexpr float HEADER_HEIGHT = M + HEADER_CARD_HEIGHT;
// Includes the gap under a tile: tiles are ROW_HEIGHT - SPACE_M tall, which is why the scroll
// view's own spacing is 0.
constexpr float ROW_HEIGHT = 600;
// Two tiles and one SPACE_M gap fill the width between the margins exactly.
constexpr float TILE_WIDTH = (W - 2 * M - Theme::SPACE_M) / 2;
// Bytes over 255 give channel values from 0 to 1, for example 0xF1 = 241, or about 0.945.
constexpr Color PALE_SECONDARY{0xFF / 255.f, 0xF1 / 255.f, 0xE1 / 255.f, 1};
constexpr Color PALE_DANGER{0xFD / 255.f, 0xEC / 255.f, 0xF0 / 255.f, 1};
constexpr Color CLEAR{1, 1, 1, 0};
constexpr const char* SPENT_SIGN = "\u2212";
constexpr const char* EARNED_SIGN = "+";

// A child at the top-left corner of parent, pivot top-left, at (x, -y) from that corner.
RectTransform& TopLeft(SceneObject& object, Vector2 size, float x, float y) {
    // Callers count y downwards, the anchored position counts it upwards, hence the sign change: y
    // = 300 becomes -300. The size delta is the real size because both anchors sit on one point.
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, -y});
    return rect;
}

Text& LeftLabel(SceneObject& parent, const std::string& name, const std::string& text, Role role, Vector2 size, float x,
                float y, Color color = Theme::TEXT_PRIMARY) {
    Text& label = Theme::Label(parent, name, text, role, size, {}, color);
    TopLeft(label.GetSceneObject(), size, x, y);
    label.SetAlignment(TextAlignment::Left);
    return label;
}

Image& Fill(SceneObject& parent, const std::string& name, Color color, float radius = 0) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // A decoration must not catch taps meant for the button it lies in, such as the marker inside
    // a tab.
    image.SetRaycastTarget(false);
    return image;
}

Image& Box(SceneObject& parent, const std::string& name, Vector2 size, float x, float y, Color color, float radius) {
    SceneObject& object = parent.CreateChild(name);
    TopLeft(object, size, x, y);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

// A point figure centred in row with its sign (when given) against it and its unit after a
// space; gives the figure's text. inset keeps room on the left (a star).
Text& PointFigure(SceneObject& row, Role role, Color figureColor, const char* unitKey, Color unitColor, float inset = 0,
                  const std::string& signText = "") {
    // Taken from the row, so the row needs its size before this call; a 64 high pill gives labels
    // of 60.
    const float height = RectTransform::Of(row).SizeDelta().y - 4;
    auto& layout = row.AddComponent<PointFigureRow>();
    layout.inset = inset;
    // Sign and unit are optional: an empty signText or a null unitKey creates no label and leaves
    // the layout member as it was.
    if (!signText.empty()) {
        Text& sign = Theme::Label(row, "Sign", signText, role, {40, height}, {}, figureColor);
        sign.SetBold(true);
        sign.SetWrap(false);
        layout.sign = &sign;
    }
    Text& figure = Theme::Label(row, "Point", "", role, {120, height}, {}, figureColor);
    figure.SetBold(true);
    figure.SetWrap(false);
    layout.figure = &figure;
    if (unitKey) {
        Text& unit = Theme::Label(row, "Unit", L(unitKey), Role::Caption, {80, height}, {}, unitColor);
        unit.SetWrap(false);
        layout.unit = &unit;
    }
    return figure;
}

// A screen: a hidden animated view filling the parent over the sky background.
platform::ui::UIView& Screen(SceneObject& parent, const std::string& name, const char* category) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    // Built first, since later children draw over earlier ones.
    foundation::SkyBackgroundBuilder::Build(object, "Background");
    auto& view = object.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(category, name);
    return view;
}

void Hide(platform::ui::UIView& view) { view.Hide(true); }

// One of a screen's two tabs at (x, y): a pale pill, the fill that marks it selected and its bold
// caption; marker and text are the view's handles to them.
Button& TabButton(SceneObject& parent, const std::string& name, const char* category, const char* labelKey, Vector2 size,
                  float x, float y, Color selected, platform::runtime::Handle<Text>& text,
                  platform::runtime::Handle<SceneObject>& marker) {
    SceneObject& object = parent.CreateChild(name);
    TopLeft(object, size, x, y);
    Image& back = object.AddComponent<Image>();
    back.SetColor(Theme::SECONDARY_BUTTON);
    back.SetCornerRadius(size.y / 2);
    // Made before the caption so that the text lies on top of the fill. Both are written into the
    // caller's handles, through which the view can switch the tab's look.
    marker = &Fill(object, "Selected", selected, size.y / 2).GetSceneObject();
    Text& caption = Theme::Label(object, "Label", L(labelKey), Role::Body, {size.x - 20, 90});
    caption.SetBold(true);
    text = &caption;
    Button& button = object.AddComponent<Button>();
    button.SetCategoryAndName(category, name);
    return button;
}

// A list area from top to the bottom margin, clipped.
SceneObject& ListArea(SceneObject& parent, const std::string& name, float top, float bottom) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched, offsets are insets from the parent's edges, so the right and the
    // top one are negative.
    rect.SetOffsetMin({M, bottom});
    rect.SetOffsetMax({-M, -top});
    object.AddComponent<platform::ui::RectMask>();
    SceneObject& content = object.CreateChild("Content");
    RectTransform::Of(content);
    object.AddComponent<platform::ui::ScrollView>().SetContent(&RectTransform::Of(content));
    return object;
}

// Makes one half of a row. The pieces are stacked from the top at fixed heights: picture from pad
// for 260, title 300 to 410, cost pill 420 to 484, period 500 to 560. A change to one height means
// moving those below it. The texts start empty and are filled once RewardCellView::Init binds a
// reward.
RewardCellView& BuildTile(SceneObject& row, const std::string& name, float x) {
    SceneObject& tile = row.CreateChild(name);
    TopLeft(tile, {TILE_WIDTH, ROW_HEIGHT - Theme::SPACE_M}, x, 0);
    Theme::Card(tile, "Card", {TILE_WIDTH, ROW_HEIGHT - Theme::SPACE_M}).GetSceneObject();
    auto& view = tile.AddComponent<RewardCellView>();
    const float pad = Theme::SPACE_M;
    const float picture = TILE_WIDTH - 2 * pad;
    Image& thumb = Box(tile, "Thumbnail", {picture, 260}, pad, pad, Color{1, 1, 1, 1}, 24);
    thumb.SetPreserveAspect(true);
    view.thumbnailImage = &thumb;
    view.title = &LeftLabel(tile, "Title", "", Role::Body, {picture, 110}, pad, 300);
    Image& pill = Box(tile, "PointPill", {240, 64}, pad, 420, PALE_SECONDARY, 32);
    // The inset of 40 clears the star, which covers 14 to 34 from the pill's left edge.
    view.redeemPoint = &PointFigure(pill.GetSceneObject(), Role::Caption, Theme::TEXT_PRIMARY, "reward_point_unit",
                                    Theme::TEXT_SECONDARY, 40);
    Box(pill.GetSceneObject(), "Star", {20, 20}, 14, 22, Theme::SECONDARY, 10);
    view.dateTime = &LeftLabel(tile, "Period", "", Role::Caption, {picture, 60}, pad, 500, Theme::TEXT_SECONDARY);
    // The badge over the picture of an unavailable reward.
    SceneObject& overlay = tile.CreateChild("StatusOverlay");
    TopLeft(overlay, {picture, 260}, pad, pad);
    // Centred over the picture: (picture - 300) / 2 across and (260 - 72) / 2 = 94 down.
    Image& badge = Box(overlay, "Badge", {300, 72}, (picture - 300) / 2, 94, RewardStateColor(RewardState::Expired), 36);
    view.statusImage = &badge;
    view.statusLabel = &Theme::Label(badge.GetSceneObject(), "Label", "", Role::Caption, {290, 64}, {}, Theme::ON_PRIMARY);
    view.statusOverlay = &overlay;
    // Both overlays start hidden; RewardCellView::Decide shows the one that fits once the time is
    // known.
    overlay.SetActive(false);
    SceneObject& soon = tile.CreateChild("ComingSoonOverlay");
    TopLeft(soon, {200, 64}, pad + 12, pad + 12);
    Fill(soon, "Ribbon", RewardStateColor(RewardState::ComingSoon), 32);
    Theme::Label(soon, "Label", RewardDetailPanelView::COMING_SOON_TEXT, Role::Caption, {190, 60}, {}, Theme::ON_PRIMARY);
    view.comingSoonOverlay = &soon;
    soon.SetActive(false);
    view.ExpiredSprite = {RewardDetailPanelView::EXPIRED_TEXT, RewardStateColor(RewardState::Expired)};
    view.OutOfStockSprite = {RewardDetailPanelView::OUT_OF_STOCK_TEXT, RewardStateColor(RewardState::OutOfStock)};
    view.RedeemedSprite = {RewardDetailPanelView::REDEEMED_TEXT, RewardStateColor(RewardState::Redeemed)};
    // The whole tile takes the tap.
    SceneObject& tap = tile.CreateChild("Tap");
    Theme::Stretch(tap);
    tap.AddComponent<Image>().SetColor(CLEAR);
    Button& button = tap.AddComponent<Button>();
    button.SetCategoryAndName(RewardScene::REWARD, "RewardTile" + name); // renamed by row when bound
    view.CellButton = &button;
    view.detailNodeName = "Reward/RewardDetailPanel/Show";
    return view;
}

// Returns a recipe, not a row: the builder makes a fresh row under whatever parent it is given,
// and it captures nothing, so it can outlive this call.
foundation::ResourceTemplate<foundation::BaseCell<RewardCellData>> RowTemplate() {
    using Template = foundation::ResourceTemplate<foundation::BaseCell<RewardCellData>>;
    return Template("RewardRow", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& row = parent->CreateChild("RewardRow");
        RectTransform::Of(row).SetSizeDelta({W - 2 * M, ROW_HEIGHT});
        auto& cell = row.AddComponent<RewardCellDataView>();
        cell.cell_1 = &BuildTile(row, "L", 0);
        // Starts where the left tile and the gap end, so its right edge meets the row's.
        // RewardCellDataView hides it for a row of one reward.
        cell.cell_2 = &BuildTile(row, "R", TILE_WIDTH + Theme::SPACE_M);
        return row;
    }));
}

// Builds the header card, the list below it and the sort drop-down, and returns the list's view.
// The header's own handles go into top, so top has to exist before this call.
RewardListPanelView& BuildList(SceneObject& screen, RewardTopPanelView& top) {
    // Cards are placed from the parent's centre (their shadow follows).
    Image& header = Theme::Card(screen, "Header", {W - 2 * M, HEADER_CARD_HEIGHT}, {0, H / 2 - M - HEADER_CARD_HEIGHT / 2});
    SceneObject& head = header.GetSceneObject();
    LeftLabel(head, "Title", L("reward_panel_title"), Role::Title, {560, 90}, 40, 36);
    Button& close = Theme::PillButton(head, "Close", RewardScene::REWARD, L("reward_code_close_button"),
                                      Theme::ButtonRole::Secondary, 180);
    // 180 wide and starting 220 from the card's right edge leaves 40, the same inset as the
    // title's on the left.
    TopLeft(close.GetSceneObject(), {180, Theme::SECONDARY_BUTTON_HEIGHT}, W - 2 * M - 220, 32);
    // The balance in the points colour.
    Image& balance = Box(head, "Balance", {560, 120}, 40, 144, Theme::SECONDARY, 60);
    // The two labels share the pill: centres at -140 and 140 with widths of 240 cover -260 to -20
    // and 20 to 260, inside the pill's half width of 280.
    Theme::Label(balance.GetSceneObject(), "Caption", L("reward_point_caption"), Role::Caption, {240, 60}, {-140, 0},
                 Theme::TEXT_PRIMARY);
    Text& point = Theme::Label(balance.GetSceneObject(), "Point", "0", Role::Heading, {240, 80}, {140, 0}, Theme::TEXT_PRIMARY);
    point.SetBold(true);
    top.pointText = &point;
    Button& history = Theme::PillButton(head, "History", RewardScene::REWARD, L("reward_history_button"),
                                        Theme::ButtonRole::Secondary, 300);
    TopLeft(history.GetSceneObject(), {300, Theme::SECONDARY_BUTTON_HEIGHT}, W - 2 * M - 340, 156);
    top.enterRedeemHistory = &history;

    SceneObject& list = ListArea(screen, "List", HEADER_HEIGHT + Theme::SPACE_M, M);
    auto& scroll = list.AddComponent<RewardScrollView>();
    scroll.SetCellObject(RowTemplate());
    scroll.SetDefaultCellSize(ROW_HEIGHT);
    scroll.SetSpacing(0);
    auto& view = screen.AddComponent<RewardListPanelView>();
    view.rewardScrollView = &scroll;

    // The sort drop-down last, so its open list lies over the tiles.
    Button& caption = Theme::PillButton(head, "Sort", RewardScene::REWARD, "", Theme::ButtonRole::Secondary, 560);
    // The balance box ends at 144 + 120 = 264, and the sort pill starts one SPACE_M below it.
    constexpr float SORT_TOP = 144 + 120 + Theme::SPACE_M;
    // Stops the build if the header card gets too short for the pill and its bottom padding.
    static_assert(SORT_TOP + Theme::SECONDARY_BUTTON_HEIGHT + Theme::SPACE_L <= HEADER_CARD_HEIGHT);
    TopLeft(caption.GetSceneObject(), {560, Theme::SECONDARY_BUTTON_HEIGHT}, 40, SORT_TOP);
    auto& dropdown = head.AddComponent<RewardSortDropdown>();
    dropdown.captionButton = &caption;
    // Relies on Theme::PillButton naming its caption object "Label".
    dropdown.captionText = caption.GetSceneObject().FindChild("Label")->GetComponent<Text>();
    // A child of the screen and not of the header, because the open list hangs down past the card
    // and must draw over the tiles made earlier.
    SceneObject& options = screen.CreateChild("SortOptions");
    // The header starts at M, so M is added to its inner coordinates. An inset of 10 and a width
    // of 620 put the centre at 320, in line with the pill's 40 + 280. The height is 6 * 104 = 624
    // for the six options plus 32.
    TopLeft(options, {620, 6 * 104 + 32}, M + 10, M + SORT_TOP + Theme::SECONDARY_BUTTON_HEIGHT + Theme::SPACE_XS);
    Theme::Card(options, "Card", {620, 6 * 104 + 32});
    SceneObject& rows = options.CreateChild("Rows");
    Theme::Stretch(rows).SetOffsetMax({0, -16});
    // optionList is the rows object while SetOptions runs and the whole card afterwards, so from
    // then on opening and closing acts on card and rows as one.
    dropdown.optionList = &rows;
    dropdown.SetOptions({L("reward_sort_start_date_des"), L("reward_sort_start_date_asc"), L("reward_sort_point_dec"),
                         L("reward_sort_point_asc"), L("reward_sort_end_date_asc"), L("reward_sort_end_date_dec")},
                        RewardScene::REWARD, "SortOption");
    options.SetActive(true);
    rows.SetActive(false);
    // The card goes with the rows.
    dropdown.optionList = &options;
    dropdown.SetOpen(false);
    // The rows were switched off above and must be on again, or the card would open empty.
    rows.SetActive(true);
    top.sortDropdown = &dropdown;
    return view;
}

// Builds the detail screen: the back button at the top, the redeem button at the bottom and a
// scrolling card between. Only the card moves, since both buttons are children of the screen.
RewardDetailPanelView& BuildDetail(SceneObject& screen) {
    auto& view = screen.AddComponent<RewardDetailPanelView>();
    Button& back = Theme::PillButton(screen, "DetailBack", RewardScene::REWARD, L("reward_detail_back_button"),
                                     Theme::ButtonRole::Secondary, 260);
    TopLeft(back.GetSceneObject(), {260, Theme::SECONDARY_BUTTON_HEIGHT}, M, M);

    SceneObject& area = screen.CreateChild("Scroll");
    RectTransform& areaRect = RectTransform::Of(area);
    areaRect.SetAnchors({0, 0}, {1, 1});
    // The bottom inset holds the redeem button with a margin under and over it; the top inset on
    // the next line holds the back button, its margin and a gap.
    areaRect.SetOffsetMin({M, Theme::PRIMARY_BUTTON_HEIGHT + 2 * M});
    areaRect.SetOffsetMax({-M, -(M + Theme::SECONDARY_BUTTON_HEIGHT + Theme::SPACE_M)});
    area.AddComponent<platform::ui::RectMask>();
    SceneObject& content = area.CreateChild("Content");
    const float width = W - 2 * M;
    // The content has a fixed height, so the texts have fixed slots; the last one, the remark,
    // runs from 1630 to 1750 and fits in 1800. A longer slot means raising this height and the
    // card's.
    RectTransform& contentRect = TopLeft(content, {width, 1800}, 0, 0);
    auto& scroll = area.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&contentRect);
    view.contentScroll = &scroll;

    Theme::Card(content, "Card", {width, 1800});
    const float pad = Theme::SPACE_L;
    const float inner = width - 2 * pad;
    Image& thumb = Box(content, "Thumbnail", {inner, 460}, pad, pad, Color{1, 1, 1, 1}, 24);
    thumb.SetPreserveAspect(true);
    view.thumbnailImage = &thumb;
    view.titleText = &LeftLabel(content, "Title", "", Role::Heading, {inner, 130}, pad, 520);
    Image& pill = Box(content, "PointPill", {300, 80}, pad, 660, Theme::SECONDARY, 40);
    view.redeemText = &PointFigure(pill.GetSceneObject(), Role::Body, Theme::TEXT_PRIMARY, "reward_point_unit",
                                   Theme::TEXT_PRIMARY);
    view.expText = &LeftLabel(content, "Period", "", Role::Caption, {520, 70}, pad + 330, 665, Theme::TEXT_SECONDARY);
    // The status word on a badge in the state's colour, as on the tile.
    Image& statusBadge = Box(content, "StatusBadge", {320, 72}, pad, 760, RewardStateColor(RewardState::Expired), 36);
    Text& status = Theme::Label(statusBadge.GetSceneObject(), "Status", "", Role::Caption, {300, 64}, {}, Theme::ON_PRIMARY);
    status.SetBold(true);
    view.statusText = &status;
    view.statusBadge = &statusBadge;
    statusBadge.GetSceneObject().SetActive(false);
    LeftLabel(content, "DescriptionHeader", L("reward_detail_description_header"), Role::Body, {inner, 60}, pad, 850).SetBold(true);
    view.descriptionText = &LeftLabel(content, "Description", "", Role::Body, {inner, 300}, pad, 920, Theme::TEXT_SECONDARY);
    LeftLabel(content, "ConditionHeader", L("reward_detail_condition_header"), Role::Body, {inner, 60}, pad, 1240).SetBold(true);
    view.conditionText = &LeftLabel(content, "Condition", "", Role::Body, {inner, 300}, pad, 1310, Theme::TEXT_SECONDARY);
    view.remarkText = &LeftLabel(content, "Remark", "", Role::Caption, {inner, 120}, pad, 1630, Theme::TEXT_SECONDARY);

    Button& redeem = Theme::PillButton(screen, "Redeem", RewardScene::REWARD, L("reward_detail_redeem_button"),
                                       Theme::ButtonRole::Primary, width);
    RectTransform& redeemRect = RectTransform::Of(redeem.GetSceneObject());
    // Anchor and pivot sit at the bottom centre, so M is the clear space under the button.
    redeemRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    redeemRect.SetPivot({0.5f, 0});
    redeemRect.SetAnchoredPosition({0, M});
    view.redeemButton = &redeem;
    return view;
}

// Builds the code screen on one card: reward picture, title and robot at the top, then two tabs,
// the chosen tab's code, the countdown and the close button. Both tab contents exist from the
// start and lie in the same place, with only the QR one active at first.
RewardRedeemCodePanelView& BuildCode(SceneObject& screen) {
    auto& view = screen.AddComponent<RewardRedeemCodePanelView>();
    const float width = W - 2 * M;
    Image& card = Theme::Card(screen, "Card", {width, H - 2 * M});
    SceneObject& body = card.GetSceneObject();
    const float pad = Theme::SPACE_L;
    Image& thumb = Box(body, "Thumbnail", {200, 200}, pad, pad, Color{1, 1, 1, 1}, 24);
    thumb.SetPreserveAspect(true);
    view.thumbnailImage = &thumb;
    // The robot keeps the user company while the code is shown, inside the card's padding and
    // above the tabs.
    constexpr float ROBOT_BOX = 240;
    // Fits between picture and robot: it starts at pad + 200 + pad and ends 2 * pad + 240 short of
    // the card's right edge.
    view.titleText = &LeftLabel(body, "Title", "", Role::Heading, {width - 4 * pad - 200 - ROBOT_BOX, 200}, 2 * pad + 200, pad);
    SceneObject& robots = body.CreateChild("Robot");
    TopLeft(robots, {ROBOT_BOX - 40, ROBOT_BOX}, width - pad - ROBOT_BOX + 20, pad);
    // Both figures are built on the same spot; the female one starts hidden so that they do not
    // overlap.
    view.maleFigure = &foundation::RobotFigureBuilder::Build(robots, "Male", foundation::BotGender::Male, {0, -4});
    view.femaleFigure = &foundation::RobotFigureBuilder::Build(robots, "Female", foundation::BotGender::Female, {0, -4});
    view.maleFigure->SetLocalScale({0.42f, 0.42f});
    view.femaleFigure->SetLocalScale({0.42f, 0.42f});
    view.femaleFigure->SetActive(false);

    // The two tabs, the selected one in the primary colour.
    constexpr float TABS_TOP = 32 + ROBOT_BOX + 24;
    const float tab = (width - 2 * pad - Theme::SPACE_M) / 2;
    // TabButton fills qrText and qrImage by reference; qrImage is the selected marker, not the
    // code picture, which is qrCodeImage.
    view.qrCodeButton = &TabButton(body, "QRTab", RewardScene::REWARD, "reward_code_qr_tab", {tab, 96}, pad, TABS_TOP,
                                   Theme::PRIMARY, view.qrText, view.qrImage);
    view.barCodeButton = &TabButton(body, "BarcodeTab", RewardScene::REWARD, "reward_code_barcode_tab", {tab, 96},
                                    pad + tab + Theme::SPACE_M, TABS_TOP, Theme::PRIMARY, view.barCodeText,
                                    view.barCodeImage);

    // Each tab's content: the code image (drawn 1:1 on whole pixels), its caption and a copy button.
    auto makeContent = [&](const std::string& name, platform::runtime::Handle<Image>& image,
                           platform::runtime::Handle<Text>& caption, platform::runtime::Handle<Button>& copy,
                           platform::runtime::Handle<Text>& error) {
        // Runs from 296 + 120 = 416 to 1236, which keeps it clear of the tabs above (ending at
        // 392) and the time caption at 1280.
        SceneObject& content = body.CreateChild(name);
        TopLeft(content, {width, 820}, 0, TABS_TOP + 120);
        // Both codes centred on one point, so the barcode sits level with the QR code.
        SceneObject& holder = content.CreateChild("Code");
        RectTransform& rect = RectTransform::Of(holder);
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 0.5f});
        // The pivot is the centre: it lies 270 below the top, so the 500 square covers 20 to 520.
        rect.SetAnchoredPosition({0, -20 - 250});
        rect.SetSizeDelta({500, 500});
        Image& code = holder.AddComponent<Image>();
        code.SetColor({1, 1, 1, 1});
        code.SetRaycastTarget(false);
        image = &code;
        // In the image's place when the code cannot be drawn.
        Text& failed = Theme::Label(content, "RenderError", "", Role::Body, {width - 4 * pad, 240}, {0, 140},
                                    Theme::TEXT_SECONDARY);
        // Its offset of 140 above the content's centre (410 down) meets the code's own centre at
        // 270. Hidden until it is needed.
        failed.GetSceneObject().SetActive(false);
        error = &failed;
        // Offsets from the centre count upwards, so -170 and the copy button's -300 lie below the
        // code: centres at 580 and 710.
        Text& text = Theme::Label(content, "Caption", "", Role::Heading, {width - 2 * pad, 80}, {0, -170});
        text.SetBold(true);
        caption = &text;
        // The name prefix keeps the two copy buttons apart as QRCopy and BarcodeCopy within one
        // category.
        Button& button = Theme::PillButton(content, name + "Copy", RewardScene::REWARD, L("reward_code_copy_button"),
                                           Theme::ButtonRole::Secondary, 420, {0, -300});
        copy = &button;
        return &content;
    };
    view.qrContent = makeContent("QR", view.qrCodeImage, view.qrCodeGenerateText, view.CopyQR, view.qrCodeErrorText);
    view.barCodeContent = makeContent("Barcode", view.barCodeImageView, view.barcodeGenerateText, view.CopyBarcode,
                                      view.barCodeErrorText);
    view.barCodeContent->SetActive(false);

    LeftLabel(body, "TimeLeftCaption", L("reward_code_time_left"), Role::Body, {width - 2 * pad, 60}, pad, 1280,
              Theme::TEXT_SECONDARY)
        .SetAlignment(TextAlignment::Center);
    Text& countdown = LeftLabel(body, "Countdown", "", Role::Display, {width - 2 * pad, 110}, pad, 1350, Theme::PRIMARY);
    countdown.SetAlignment(TextAlignment::Center);
    countdown.SetBold(true);
    view.countDownText = &countdown;
    Button& close = Theme::PillButton(body, "CodeClose", RewardScene::REWARD, L("reward_code_close_button"),
                                      Theme::ButtonRole::Primary, width - 2 * pad);
    TopLeft(close.GetSceneObject(), {width - 2 * pad, Theme::PRIMARY_BUTTON_HEIGHT}, pad, H - 2 * M - pad - 120);
    view.closeButton = &close;
    view.BlackColor = Theme::ON_PRIMARY;
    view.GrayColor = Theme::TEXT_SECONDARY;
    view.barCodeRoomWidth = width - 2 * pad;
    return view;
}

// One template serves both history lists, with CellView choosing the layout: a banner and spent
// points for HistoryRedeemCellView, a round badge with earned points otherwise. The card is
// SPACE_S shorter than the cell, which makes the gap between rows.
template <class CellView, class Bean> foundation::ResourceTemplate<foundation::BaseCell<Bean>> HistoryCellTemplate(
    const std::string& name, float height) {
    using Template = foundation::ResourceTemplate<foundation::BaseCell<Bean>>;
    constexpr bool redeem = std::is_same_v<CellView, HistoryRedeemCellView>;
    // name and height are captured by value because the builder can run after this function has
    // returned.
    return Template(name, std::make_shared<const typename Template::Builder>([name, height](SceneObject* parent) -> SceneObject& {
        SceneObject& row = parent->CreateChild(name);
        const float width = W - 2 * M;
        RectTransform::Of(row).SetSizeDelta({width, height});
        Theme::Card(row, "Card", {width, height - Theme::SPACE_S});
        auto& cell = row.template AddComponent<CellView>();
        const float pad = Theme::SPACE_M;
        // The text starts after the picture and a gap on either side of it: 180 wide for a banner,
        // 150 for the badge.
        const float textX = redeem ? pad + 180 + pad : pad + 150 + pad;
        // The date column keeps the same inset on the right as the picture on the left.
        constexpr float DATE_WIDTH = 220;
        // What remains once the date column and a pad on each side of it are taken off: textX +
        // textWidth + pad + 220 + pad = width.
        const float textWidth = width - textX - DATE_WIDTH - 2 * pad;
        // Has to be if constexpr: the two cell types have different members, so the branch not
        // taken would not compile.
        if constexpr (redeem) {
            Image& banner = Box(row, "Banner", {180, 150}, pad, (height - Theme::SPACE_S - 150) / 2, Color{1, 1, 1, 1}, 20);
            banner.SetPreserveAspect(true);
            cell.bannerImage = &banner;
            // Same place and size as the banner and made after it, so it covers the banner while
            // active.
            Image& indicator = Box(row, "Loading", {180, 150}, pad, (height - Theme::SPACE_S - 150) / 2, Theme::SECONDARY_BUTTON, 20);
            cell.lazyLoadIndicator = &indicator.GetSceneObject();
            // Points spent: a minus and the danger's hue on a pale rose pill.
            Image& pill = Box(row, "PointPill", {220, 70}, width - pad - 220, 30, PALE_DANGER, 35);
            cell.pointText = &PointFigure(pill.GetSceneObject(), Role::Caption, Theme::DANGER_TEXT, "reward_point_unit",
                                          Theme::DANGER_TEXT, 0, SPENT_SIGN);
        } else {
            // Points earned: a plus on the points colour.
            Image& badge = Box(row, "Plus", {150, 150}, pad, (height - Theme::SPACE_S - 150) / 2, Theme::SECONDARY, 75);
            // Raised by 8 to leave room for the unit label at -48; for the same reason the figure
            // gets no unit of its own.
            SceneObject& figure = badge.GetSceneObject().CreateChild("Score");
            Theme::Place(figure, {140, 80}, {0, 8});
            cell.plusScoreText = &PointFigure(figure, Role::Heading, Theme::TEXT_PRIMARY, nullptr, Theme::TEXT_PRIMARY, 0,
                                              EARNED_SIGN);
            Theme::Label(badge.GetSceneObject(), "Unit", L("reward_point_unit"), Role::Caption, {140, 40}, {0, -48},
                         Theme::TEXT_PRIMARY);
        }
        cell.titleText = &LeftLabel(row, "Title", "", Role::Body, {textWidth, 120}, textX, 24);
        // Starts 116 above the card's lower edge and is 100 high, so 16 remain below it.
        Text& date = LeftLabel(row, "Date", "", Role::Caption, {DATE_WIDTH, 100}, width - pad - DATE_WIDTH, height - Theme::SPACE_S - 116,
                               Theme::TEXT_SECONDARY);
        date.SetAlignment(TextAlignment::Right);
        cell.dateText = &date;
        return row;
    }));
}

// The view sits on a holder that is left active, and only the inner object is hidden; the two
// figures share one spot and the text stands below them.
HistoryNoDataView& BuildNoData(SceneObject& screen, const std::string& name, float top) {
    SceneObject& holder = screen.CreateChild(name);
    Theme::Stretch(holder);
    auto& view = holder.AddComponent<HistoryNoDataView>();
    SceneObject& object = holder.CreateChild("NoData");
    TopLeft(object, {W - 2 * M, 900}, M, top + 80);
    view.maleFigure = &foundation::RobotFigureBuilder::Build(object, "Male", foundation::BotGender::Male, {0, 120});
    view.femaleFigure = &foundation::RobotFigureBuilder::Build(object, "Female", foundation::BotGender::Female, {0, 120});
    view.statsNoDataText = &Theme::Label(object, "Text", "", Role::Body, {W - 4 * M, 160}, {0, -300}, Theme::TEXT_SECONDARY);
    view.noDataObject = &object;
    object.SetActive(false);
    return view;
}

// One history tab filling the screen: its list of cells under the tab bar, hidden until its data
// comes, and the no-data robot.
template <class Panel, class List, class CellView, class Bean>
Panel& BuildHistoryTab(SceneObject& screen, platform::ui::UIView& history, const std::string& name,
                       const std::string& cellName, float cellHeight, const std::string& noDataName) {
    // The tabs in BuildHistory end at 200 + 100 = 300; this leaves 40 below them and has to follow
    // if they move.
    constexpr float LIST_TOP = 340;
    SceneObject& holder = screen.CreateChild(name);
    Theme::Stretch(holder);
    auto& tab = holder.AddComponent<Panel>();
    SceneObject& list = ListArea(holder, "List", LIST_TOP, M);
    auto& scroll = list.AddComponent<List>();
    scroll.SetCellObject(HistoryCellTemplate<CellView, Bean>(cellName, cellHeight));
    scroll.SetDefaultCellSize(cellHeight);
    scroll.SetSpacing(0);
    tab.reuseScrollView = &scroll;
    tab.historyNoDataView = &BuildNoData(holder, noDataName, LIST_TOP);
    tab.historyPanel = &history;
    list.SetActive(false);
    return tab;
}

// Builds the history screen: title, close button, two tabs and, one over the other, the two tab
// views. Both fill the same area, so only one should show at a time; their lists and no-data
// robots all start hidden.
HistoryPanelView& BuildHistory(SceneObject& parent, platform::ui::UIView& panel) {
    SceneObject& screen = panel.GetSceneObject();
    auto& root = screen.AddComponent<HistoryPanelView>();
    LeftLabel(screen, "Title", L("history_panel_title"), Role::Title, {700, 100}, M, M + 10);
    Button& close = Theme::PillButton(screen, "HistoryClose", RewardScene::HISTORY, L("history_close_button"),
                                      Theme::ButtonRole::Secondary, 180);
    TopLeft(close.GetSceneObject(), {180, Theme::SECONDARY_BUTTON_HEIGHT}, W - M - 180, M);
    (void)parent;

    auto& top = screen.AddComponent<HistoryTopNavigatorPanelView>();
    const float tab = (W - 2 * M - Theme::SPACE_M) / 2;
    top.historyRedeemButton = &TabButton(screen, "RedeemTab", RewardScene::HISTORY, "history_redeem_tab", {tab, 100}, M,
                                         200, Theme::PRIMARY, top.historyRedeemText, top.historyRedeemButtonImage);
    top.historyPointRecievedButton =
        &TabButton(screen, "RecievedPointTab", RewardScene::HISTORY, "history_recieved_point_tab", {tab, 100},
                   M + tab + Theme::SPACE_M, 200, Theme::PRIMARY, top.historyRecievedRewardText,
                   top.historyPointRecievedButtonImage);
    top.activeColor = Theme::ON_PRIMARY;
    top.deActiveColor = Theme::TEXT_SECONDARY;

    auto& redeem = BuildHistoryTab<HistoryRedeemPanelView, HistoryRedeemReuseScrollView, HistoryRedeemCellView, RedeemBean>(
        screen, panel, "RedeemTabView", "HistoryRedeemCell", 230, "RedeemNoData");
    auto& received = BuildHistoryTab<HistoryRecievedPointPanelView, HistoryRecievedPointReuseScrollView,
                                     HistoryRecievedPointCellView, HistoryPointBean>(
        screen, panel, "RecievedPointTabView", "HistoryPointCell", 210, "RecievedPointNoData");

    root.historyRedeemPanelView = &redeem;
    root.historyRecievedPointPanelView = &received;
    root.historyTopNavigatorPanelView = &top;
    return root;
}

// Describes which screens each node shows and hides. The middle word of a Reward node also feeds
// RewardPanelGraphRule, so it must match a RewardPanelState name to change the pod's state, and
// the button names must match those given in the builders.
void BuildGraph(platform::graph::Graph& graph) {
    const char* R = RewardScene::REWARD;
    auto list = [&](const std::string& name) {
        graph.AddNode(name)
            .ShowOnEnter(R, "RewardListPanel")
            .HideOnEnter(R, "RewardDetailPanel")
            .HideOnEnter(R, "RewardCodePanel")
            .LinkOnButton(R, "Close", "Reward/Close/Hide");
    };
    list("Reward/RewardListPanel/Enter");
    list("Reward/RewardListPanel/Show");
    // Leaves the list shown: the detail screen is built later and so draws over it, and going back
    // has only to hide the detail.
    graph.AddNode("Reward/RewardDetailPanel/Show")
        .ShowOnEnter(R, "RewardDetailPanel")
        .LinkOnButton(R, "DetailBack", "Reward/RewardListPanel/Show")
        .ExitLink("Reward/RewardListPanel/Show");
    graph.AddNode("Reward/RewardCodePanel/Enter")
        .ShowOnEnter(R, "RewardCodePanel")
        .HideOnEnter(R, "RewardDetailPanel")
        .HideOnEnter(R, "RewardListPanel");
    // Reached by the list's Close button; hiding all three works whichever is open.
    graph.AddNode("Reward/Close/Hide")
        .HideOnEnter(R, "RewardListPanel")
        .HideOnEnter(R, "RewardDetailPanel")
        .HideOnEnter(R, "RewardCodePanel");

    HistoryGraph::Build(graph);

    // Where the reward header's history button and the empty catalogue's notice lead; another
    // panel's builder may own these nodes already.
    graph.JoinNode(RewardTopPanelView::HISTORY_FIRST_NODE);
    // Null means the node already exists, and then its owner's actions stand unchanged.
    if (auto* history = graph.AddNodeIfAbsent(RewardTopPanelView::HISTORY_SECOND_NODE)) {
        // A stopover: entering it hides the list and moves straight on to the history screen's own
        // node.
        history->HideOnEnter(R, "RewardListPanel").OnEnter([] {
            foundation::HomeGraphStateController::Instance().GotoNodeByName(HistoryGraph::FROM_REWARD);
        });
    }
    // The same name as RewardListPanelView::EMPTY_NODE, which the empty-list popup goes to; keep
    // the two strings equal.
    if (auto* home = graph.AddNodeIfAbsent("DiaryMood/Close/Reset/Home")) {
        home->HideOnEnter(R, "RewardListPanel").HideOnEnter(R, "RewardDetailPanel").HideOnEnter(R, "RewardCodePanel");
    }
}

} // namespace

// Order matters in places: top exists before BuildList fills its handles, the screens are hidden
// after all the building, and the graph comes last. The returned pointers refer to components that
// belong to the scene objects, so they are good only as long as those live.
RewardScene::Panels RewardScene::Build(SceneObject& parent, platform::graph::Graph& graph) {
    SceneObject& root = parent.CreateChild("RewardScreens");
    Theme::Stretch(root);
    auto& panel = root.AddComponent<RewardPanelView>();

    auto& listView = Screen(root, "RewardListPanel", REWARD);
    auto& top = listView.GetSceneObject().AddComponent<RewardTopPanelView>();
    panel.rewardListPanelView = &BuildList(listView.GetSceneObject(), top);
    panel.rewardTopPanelView = &top;
    auto& detailView = Screen(root, "RewardDetailPanel", REWARD);
    panel.rewardDetailPanelView = &BuildDetail(detailView.GetSceneObject());
    auto& codeView = Screen(root, "RewardCodePanel", REWARD);
    panel.rewardRedeemCodePanelView = &BuildCode(codeView.GetSceneObject());
    auto& historyView = Screen(root, "HistoryPanel", HISTORY);
    auto& history = BuildHistory(root, historyView);
    Hide(listView);
    Hide(detailView);
    Hide(codeView);
    Hide(historyView);
    BuildGraph(graph);
    return {&panel, &history};
}

} // namespace points
