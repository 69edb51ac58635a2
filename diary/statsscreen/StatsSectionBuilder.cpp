/*
 * Builds the whole statistics section in code: title, tabs, five period panels, the entry
 * description, three date pickers and the navigation nodes that join them. Small helpers make the
 * shared pieces, and Build puts them together and hands the finished pointers to the views. Panels
 * are never switched by direct calls here: a button name leads to a graph node, and the views
 * follow the panel state. Button names therefore have to match between the helpers and the links
 * at the end. The views' Init is not called here and must come after this wiring, because it reads
 * the pointers set here.
 */
#include "diary/statsscreen/StatsSectionBuilder.h"

#include "diary/calendar/CalendarDiaryDateItem.h"
#include "diary/entries/DiaryEmotionList.h"
#include "diary/stats/StatsButtomNavigatorView.h"
#include "diary/stats/StatsGraphButtonView.h"
#include "diary/stats/StatsNavigation.h"
#include "diary/stats/StatsNoDataView.h"
#include "diary/stats/StatsPanelView.h"
#include "diary/stats/StatsTopPanelView.h"
#include "diary/statscharts/StatsChartPanels.h"
#include "diary/statscharts/StatsDailyPanelView.h"
#include "diary/statscharts/StatsSummaryPanels.h"
#include "diary/statslist/StatsCellDescriptionPanelView.h"
#include "diary/statslist/StatsMood.h"
#include "diary/statslist/StatsSummaryCellView.h"
#include "diary/statslist/StatsSummaryMoodDataView.h"
#include "diary/statslist/StatsSummaryScrollView.h"
#include "foundation/calendar/CalendarControllerBuilder.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/theme/Theme.h"
#include "platform/chart/ChartView.h"
#include "platform/graph/Graph.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <string>

namespace diary {

namespace {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::ui::RectTransform;
using Role = Theme::TextRole;
using S = StatsPanelState;

constexpr const char* CAT = StatsSectionBuilder::CATEGORY;
constexpr float W = Theme::COLUMN_WIDTH;
// Vertical positions are measured from the middle of the canvas, upwards positive, so the top edge
// lies at half the height and the bottom edge at minus half.
constexpr float TOP = Theme::CANVAS_HEIGHT / 2 - Theme::SAFE_MARGIN;
constexpr float BOTTOM = -Theme::CANVAS_HEIGHT / 2 + Theme::SAFE_MARGIN;
constexpr float TITLE_Y = TOP - 50;
constexpr float TABS_Y = TOP - 160;
constexpr float HEADER_Y = TOP - 290;
// Header, tabs and body hang from TOP in a chain: the header's centre is 290 below it and the body
// starts 80 further down, at TOP - 370. Moving HEADER_Y moves the body as well.
constexpr float BODY_TOP = HEADER_Y - 80;
constexpr float BAR_Y = BOTTOM + Theme::SECONDARY_BUTTON_HEIGHT / 2;
// The body ends one gap above the bottom bar; BAR_Y is the bar's centre, so half a button height
// is added to reach its upper edge.
constexpr float BODY_BOTTOM = BAR_Y + Theme::SECONDARY_BUTTON_HEIGHT / 2 + Theme::SPACE_M;
constexpr float CELL_HEIGHT = 250;
constexpr float ICON = 110;
constexpr float CHART_HEIGHT = 740;
constexpr float DAY_BUTTON_HEIGHT = 96;
constexpr float COUNTER_HEIGHT = 150;
// Used both as the width of a counter and as the step between counters, so they stand edge to
// edge; the icon and badge inside are 80 wide.
constexpr float COUNTER_WIDTH = 122;

platform::ui::Image& Picture(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, size, at);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetPreserveAspect(true);
    // Pictures must not catch taps, or they would block the button behind them.
    image.SetRaycastTarget(false);
    return image;
}

platform::ui::Image& Box(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at, Theme::Color color,
                         float radius = 0) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, size, at);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // Off by default for the same reason; a box that is to act as a button has to turn it on
    // again.
    image.SetRaycastTarget(false);
    return image;
}

// All buttons made here share one category, so the name alone tells them apart. That is why
// callers put a prefix such as Weekly or Monthly before names that occur on several panels.
platform::ui::Button& Pill(SceneObject& parent, const std::string& name, const std::string& label, float width, Vector2 at,
                           Theme::ButtonRole role = Theme::ButtonRole::Secondary) {
    return Theme::PillButton(parent, name, CAT, label, role, width, at);
}

platform::ui::UIView& Screen(SceneObject& parent, const std::string& name) {
    platform::ui::UIView& view = Theme::Panel(parent, name, CAT);
    // Starts hidden; the view that owns the screen shows it when its state comes.
    view.Hide(true);
    return view;
}

// A vertical list between top and bottom (canvas y), the column wide.
SceneObject& ListArea(SceneObject& parent, const std::string& name, float top, float bottom) {
    SceneObject& object = parent.CreateChild(name);
    // Placing works with a size and a centre. A top of 600 and a bottom of -400 give a height of
    // 1000 centred at y 100.
    Theme::Place(object, {W, top - bottom}, {0, (top + bottom) / 2});
    object.AddComponent<platform::ui::RectMask>();
    SceneObject& content = object.CreateChild("Content");
    RectTransform& rect = RectTransform::Of(content);
    // The content spans the full width and hangs from the upper edge, so it grows downwards as its
    // height increases.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    object.AddComponent<platform::ui::ScrollView>().SetContent(&rect);
    return object;
}

using CellTemplate = foundation::ResourceTemplate<foundation::BaseCell<std::shared_ptr<StatsSummaryCellData>>>;

// The template for a list cell. The builder runs once for each cell the list creates, and the cell
// is then refilled through UpdateContent.
CellTemplate SummaryCell() {
    return CellTemplate("StatsSummaryCell", std::make_shared<const CellTemplate::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild(StatsSectionBuilder::CELL_BUTTON);
        RectTransform& rect = RectTransform::Of(cell);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        // The anchors already stretch the cell to its parent's width, so the 0 means no extra
        // width; only the height is fixed.
        rect.SetSizeDelta({0, CELL_HEIGHT});
        auto& view = cell.AddComponent<StatsSummaryCellView>();
        view.diaryEmotionList = &DiaryEmotionList::Asset();
        auto& background = Box(cell, "Background", {W, CELL_HEIGHT}, {}, Theme::CARD, 0);
        // The background is the tap area for the whole cell, so it has to catch taps again
        // although Box turned that off.
        background.SetRaycastTarget(true);
        auto& button = background.GetSceneObject().AddComponent<platform::ui::Button>();
        // Every cell's button has the same name. This works because the tap is handled by the
        // cell's own listener and not by a graph link.
        button.SetCategoryAndName(CAT, StatsSectionBuilder::CELL_BUTTON);
        view.button = &button;
        // The centre of the mood icon, one large gap in from the left edge. The left line uses the
        // same x, which keeps it under the icon.
        const float iconX = -W / 2 + Theme::SPACE_L + ICON / 2;
        // The line joining a day's entries runs down from the mood icon to the next cell.
        view.leftLine = &Box(cell, "LeftLine", {6, CELL_HEIGHT / 2}, {iconX, -CELL_HEIGHT / 4}, Theme::DIVIDER).GetSceneObject();
        view.emotionImage = &Picture(cell, "Mood", {ICON, ICON}, {iconX, 40});
        const float textX = iconX + ICON / 2 + Theme::SPACE_M;
        // What remains between the start of the text column and the right margin; the rows below
        // are measured against it.
        const float textWidth = W / 2 - textX - Theme::SPACE_L;
        // The mood name gives up 220 units on the right, which is the width of the date group on
        // the same row.
        auto& header = Theme::LineLabel(cell, "MoodName", "", Role::Heading, {textWidth - 220, 64},
                                        {textX + (textWidth - 220) / 2, 80});
        header.SetBold(true);
        view.emotionHeaderText = &header;
        SceneObject& group = cell.CreateChild("DateTime");
        Theme::Place(group, {220, 100}, {W / 2 - Theme::SPACE_L - 110, 70});
        view.dateTimeGroup = &group;
        view.dateText = &Theme::Label(group, "Date", "", Role::Caption, {220, 44}, {0, 22}, Theme::TEXT_SECONDARY);
        view.timeText = &Theme::Label(group, "Time", "", Role::Caption, {220, 44}, {0, -22}, Theme::TEXT_SECONDARY);
        // 96 / 1.2 gives an icon of 80 units here; the description screen uses the full 96.
        const float reasonIcon = StatsMood::REASON_ICON_NATIVE / 1.2f;
        view.reasonImage = &Picture(cell, "ReasonIcon", {reasonIcon, reasonIcon}, {textX + reasonIcon / 2, 5});
        view.reasonText = &Theme::LineLabel(cell, "Reason", "", Role::Body, {textWidth - reasonIcon - Theme::SPACE_S, 60},
                                            {textX + reasonIcon + Theme::SPACE_S + (textWidth - reasonIcon - Theme::SPACE_S) / 2, 5});
        auto& note = Theme::LineLabel(cell, "Note", "", Role::Caption, {textWidth, 60}, {textX + textWidth / 2, -70},
                                      Theme::TEXT_SECONDARY);
        view.noteText = &note;
        // Centred 2 above the cell's lower edge and 3 high, so the line stays just inside the cell
        // and is not covered by the next one.
        view.bottomBorderLine = &Box(cell, "BottomBorder", {W - 2 * Theme::SPACE_L, 3}, {0, -CELL_HEIGHT / 2 + 2}, Theme::DIVIDER)
                                     .GetSceneObject();
        return cell;
    }));
}

StatsSummaryScrollView& SummaryList(SceneObject& parent, float top, float bottom) {
    SceneObject& list = ListArea(parent, "List", top, bottom);
    auto& scroll = list.AddComponent<StatsSummaryScrollView>();
    scroll.SetCellObject(SummaryCell());
    // Must equal the height the cell template sets. With a spacing of 0 the left lines of
    // neighbouring cells meet without a gap.
    scroll.SetDefaultCellSize(CELL_HEIGHT);
    scroll.SetSpacing(0);
    return scroll;
}

// The no-data overlay of a period panel, over the body.
StatsNoDataView& NoData(SceneObject& panel, const std::string& prefix, StatsNoDataCheckState check) {
    SceneObject& container = panel.CreateChild("NoData");
    Theme::Place(container, {W, BODY_TOP - BODY_BOTTOM}, {0, (BODY_TOP + BODY_BOTTOM) / 2});
    // The view sits on the panel and not on the container, which is switched off below, so it does
    // not go off together with what it controls.
    auto& view = panel.AddComponent<StatsNoDataView>();
    view.CheckState = check;
    view.container = &container;
    const Vector2 robot{360, 480};
    view.boyFigure = &foundation::RobotFigureBuilder::Build(container, "BoyRobot", foundation::BotGender::Male, {0, 220}, robot);
    view.girlFigure =
        &foundation::RobotFigureBuilder::Build(container, "GirlRobot", foundation::BotGender::Female, {0, 220}, robot);
    view.statsNoDataText = &Theme::Label(container, "Text", L("stats_no_data_text"), Role::Body, {W - 2 * Theme::SPACE_XL, 160},
                                         {0, -110}, Theme::TEXT_SECONDARY);
    // The prefix keeps this button's name different on each panel, for example DailyNoDataMood and
    // WeeklyNoDataMood.
    view.diaryMoodButton = &Pill(container, prefix + "NoDataMood", L("stats_add_mood_button"), 520, {0, -280},
                                 Theme::ButtonRole::Primary);
    container.SetActive(false);
    return view;
}

// The callback runs for each date cell of the picker and adds the diary's own marks to it. The
// marks start hidden and are left to CalendarDiaryDateItem to switch.
foundation::CalendarController& Picker(SceneObject& canvas, bool monthly, const std::string& category) {
    return foundation::CalendarControllerBuilder::Build(
        canvas, monthly, category, [](SceneObject& cell) -> foundation::CalendarDateItem& {
            auto& item = cell.AddComponent<CalendarDiaryDateItem>();
            item.diaryEmotionList = &DiaryEmotionList::Asset();
            // Under the selection mark and the day number: today's ring, then the mood's disc.
            auto& today = Box(cell, "Today", {100, 100}, {}, Theme::PRIMARY, 50);
            // The ring is a disc of 100 with a card-coloured disc of 88 on top, which leaves a rim
            // of 6. Each radius is half the size, which is what makes the boxes round.
            Box(today.GetSceneObject(), "Inner", {88, 88}, {}, Theme::CARD, 44);
            today.GetSceneObject().SetActive(false);
            item.CurrentDateSelector = &today.GetSceneObject();
            // At 76 units the mood's disc fits inside the inner 88, so both marks can be seen on
            // the same day.
            auto& mood = Box(cell, "Mood", {76, 76}, {}, Theme::SECONDARY_BUTTON, 38);
            mood.GetSceneObject().SetActive(false);
            item.diaryMood = &mood;
            return item;
        });
}

// The header row of a period: previous, the period, next, and the picker.
void Header(SceneObject& panel, const std::string& prefix, StatsPeriodParts& parts, foundation::CalendarController* picker) {
    // Offsets are button centres: at a width of 110, previous covers 0 to 110 from the left edge
    // and next covers 125 to 235.
    parts.previousButton = &Pill(panel, prefix + "Previous", "‹", 110, {-W / 2 + 55, HEADER_Y});
    parts.nextButton = &Pill(panel, prefix + "Next", "›", 110, {-W / 2 + 180, HEADER_Y});
    // The date label begins 240 from the left edge and is W - 560 wide, so it ends 320 before the
    // right edge, clear of the calendar button's 200.
    auto& date = Theme::Label(panel, "Date", "", Role::Heading, {W - 560, 80}, {-W / 2 + 240 + (W - 560) / 2, HEADER_Y});
    date.SetBold(true);
    parts.dateText = &date;
    parts.calendarButton = &Pill(panel, prefix + "Calendar", L("stats_calendar_button"), 200, {W / 2 - 100, HEADER_Y});
    parts.calendarController = picker;
}

// Builds the sideways row of mood counters, with y as its centre. The view is added to the panel,
// because closing the row switches off the scroll area and the content.
StatsSummaryMoodDataView& Counters(SceneObject& panel, float y) {
    SceneObject& area = panel.CreateChild("MoodCounters");
    Theme::Place(area, {W, COUNTER_HEIGHT}, {0, y});
    area.AddComponent<platform::ui::RectMask>();
    SceneObject& content = area.CreateChild("Content");
    RectTransform& rect = RectTransform::Of(content);
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    // The width starts at 0 and is set by the view's ToLeftEnd, which keeps the height part as it
    // is here.
    rect.SetSizeDelta({0, 0});
    auto& scroll = area.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&rect);
    scroll.SetVertical(false);
    scroll.SetHorizontal(true);
    auto& view = panel.AddComponent<StatsSummaryMoodDataView>();
    view.scrollView = &scroll;
    view.container = &content;
    view.diaryEmotionList = &DiaryEmotionList::Asset();
    // Replaces the view's default step of 150 so that it agrees with the width set in the template
    // below.
    view.counterStep = COUNTER_WIDTH;
    using T = foundation::ResourceTemplate<StatsSummaryMoodCellView>;
    view.counterTemplate = T("StatsMoodCounter", std::make_shared<const T::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& object = parent->CreateChild("Counter");
        RectTransform& r = RectTransform::Of(object);
        // Anchor and pivot are both at the left middle, so the x that ToLeftEnd assigns is the
        // counter's left edge.
        r.SetAnchors({0, 0.5f}, {0, 0.5f});
        r.SetPivot({0, 0.5f});
        r.SetSizeDelta({COUNTER_WIDTH, COUNTER_HEIGHT});
        auto& counter = object.AddComponent<StatsSummaryMoodCellView>();
        counter.imageIcon = &Picture(object, "Icon", {80, 80}, {0, 28});
        // The icon covers y -12 to 68 and the badge -68 to -24, so the two don't touch and both
        // fit in the height of 150. The count is a child of the badge and moves with it.
        counter.textImage = &Box(object, "Badge", {80, 44}, {0, -46}, Theme::PRIMARY, 22);
        counter.text = &Theme::Label(counter.textImage->GetSceneObject(), "Count", "", Role::Caption, {80, 44}, {}, Theme::ON_PRIMARY);
        counter.text->SetBold(true);
        return object;
    }));
    return view;
}

// Builds a chart panel from top to bottom: header, chart, column buttons, hint and mood counters,
// then the no-data overlay. Panel must have the members assigned here, such as chart and
// statsGraphButtonView. The buttons argument is the number of columns and also decides between the
// weekly form (7) and the monthly form (any other number).
template <class Panel>
Panel& ChartTab(SceneObject& body, const char* name, const std::string& prefix, foundation::CalendarController& picker,
                StatsNoDataCheckState check, int buttons, StatsPanelState summary) {
    platform::ui::UIView& screen = Screen(body, name);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<Panel>();
    view.parts.panel = &screen;
    Header(object, prefix, view.parts, &picker);
    // Half the chart's height below BODY_TOP, so that its upper edge meets the top of the body.
    const float chartY = BODY_TOP - CHART_HEIGHT / 2;
    SceneObject& chartObject = object.CreateChild("Chart");
    Theme::Place(chartObject, {W, CHART_HEIGHT}, {0, chartY});
    auto& chart = chartObject.AddComponent<platform::chart::ChartView>();
    chart.Options().labelSize = 34;
    chart.Options().minLabelSize = 30;
    chart.Options().valueSize = 32;
    chart.Options().emptyText = L("stats_no_data_text");
    view.chart = &chart;
    view.diaryEmotionList = &DiaryEmotionList::Asset();
    // The buttons under the chart, one per column.
    const float rowY = chartY - CHART_HEIGHT / 2 - Theme::SPACE_S - DAY_BUTTON_HEIGHT / 2;
    SceneObject& row = object.CreateChild("Buttons");
    Theme::Place(row, {W, DAY_BUTTON_HEIGHT}, {0, rowY});
    auto& graphButtons = object.AddComponent<StatsGraphButtonView>();
    graphButtons.container = &row;
    graphButtons.state = buttons == 7 ? StatsGraphButtonState::Weekly : StatsGraphButtonState::Monthly;
    // The node of the summary that belongs to this chart; it is passed in because the weekly and
    // monthly tabs lead to different lists.
    graphButtons.summaryNode = StatsNavigation::NodeOf(summary);
    // The chart's plot starts after its tick numbers, about this far in.
    constexpr float PLOT_LEFT = 40;
    graphButtons.rowLeft = -W / 2 + PLOT_LEFT;
    graphButtons.rowWidth = W - PLOT_LEFT;
    // The first 90 units are kept free on the left and the rest is shared equally. With 7 buttons
    // each step is (W - 90) / 7, button 0 is centred half a step past the 90, and the last step
    // ends at the right edge.
    const float step = (W - 90) / static_cast<float>(buttons);
    for (int i = 0; i < buttons; ++i) {
        // Weekday labels come from the keys calendar_weekday_0 to calendar_weekday_6; the monthly
        // buttons are plain numbers from 1.
        const std::string label = buttons == 7 ? L("calendar_weekday_" + std::to_string(i)) : std::to_string(i + 1);
        graphButtons.buttonList.push_back(&Theme::PillButton(row, prefix + "Button" + std::to_string(i), CAT, label,
                                                             Theme::ButtonRole::Secondary, step - Theme::SPACE_XS,
                                                             {-W / 2 + 90 + step * (static_cast<float>(i) + 0.5f), 0}));
    }
    view.statsGraphButtonView = &graphButtons;
    // With the buttons: it goes when they go.
    Theme::Label(row, "Hint", L(buttons == 7 ? "stats_weekly_hint" : "stats_monthly_hint"), Role::Caption, {W, 50},
                 {0, -DAY_BUTTON_HEIGHT / 2 - 34}, Theme::TEXT_SECONDARY);
    // Leaves 80 units under the buttons for the hint, which takes up 9 to 59 below the row, before
    // the counters begin.
    view.statsSummaryMoodDataView = &Counters(object, rowY - DAY_BUTTON_HEIGHT / 2 - 80 - COUNTER_HEIGHT / 2);
    view.parts.statsNoDataView = &NoData(object, prefix, check);
    return view;
}

// Builds a summary panel: a back button, a date and a list that fills the body. It has no picker
// or arrows, since the date was chosen on the chart. Panel must be a StatsSummaryPanelView or
// offer the same members.
template <class Panel>
Panel& SummaryTab(SceneObject& body, const char* name, const std::string& prefix, StatsNoDataCheckState check) {
    platform::ui::UIView& screen = Screen(body, name);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<Panel>();
    view.parts.panel = &screen;
    // The resulting name has to be one of those in backButtons in Build, otherwise the button
    // leads nowhere.
    Pill(object, prefix + StatsSectionBuilder::BACK_BUTTON, L("stats_back_button"), 200, {-W / 2 + 100, HEADER_Y});
    auto& date = Theme::Label(object, "Date", "", Role::Heading, {W - 440, 80}, {0, HEADER_Y});
    date.SetBold(true);
    view.parts.dateText = &date;
    view.scrollView = &SummaryList(object, BODY_TOP, BODY_BOTTOM);
    view.parts.statsNoDataView = &NoData(object, prefix, check);
    return view;
}

// Builds the description screen as one card. The variable y is a cursor in the card's own
// coordinates: it marks the upper edge of the next row and is lowered by each row's height and
// gap, so a new row has to lower it as well.
StatsCellDescriptionPanelView& Description(SceneObject& body) {
    platform::ui::UIView& screen = Screen(body, "StatsDescriptionPanel");
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<StatsCellDescriptionPanelView>();
    view.panel = &screen;
    view.diaryEmotionList = &DiaryEmotionList::Asset();
    Pill(object, std::string("Description") + StatsSectionBuilder::BACK_BUTTON, L("stats_back_button"), 200,
         {-W / 2 + 100, HEADER_Y});
    const float cardTop = BODY_TOP;
    // Leaves one small gap between the card and the lower end of the body.
    const float cardHeight = BODY_TOP - BODY_BOTTOM - Theme::SPACE_S;
    SceneObject& card = Theme::Card(object, "Card", {W, cardHeight}, {0, cardTop - cardHeight / 2}).GetSceneObject();
    // The card's origin is its middle, so the first row starts at half the height minus the
    // padding.
    float y = cardHeight / 2 - Theme::SPACE_XL;
    view.emotionImage = &Picture(card, "Mood", {200, 200}, {0, y - 100});
    y -= 200 + Theme::SPACE_S;
    auto& mood = Theme::Label(card, "MoodName", "", Role::Title, {W - 96, 80}, {0, y - 40});
    mood.SetBold(true);
    view.emotionText = &mood;
    y -= 80;
    view.dateText = &Theme::Label(card, "Date", "", Role::Body, {W - 96, 60}, {0, y - 30}, Theme::TEXT_SECONDARY);
    y -= 60 + Theme::SPACE_M;
    const float icon = StatsMood::REASON_ICON_NATIVE;
    view.reasonImage = &Picture(card, "ReasonIcon", {icon, icon}, {-W / 2 + Theme::SPACE_XL + icon / 2, y - icon / 2});
    // The text fills the row to the right of the icon: it starts one medium gap after the icon and
    // ends at the card's right padding.
    view.reasonText = &Theme::LineLabel(card, "Reason", "", Role::Heading, {W - 2 * Theme::SPACE_XL - icon - Theme::SPACE_M, icon},
                                        {icon / 2 + Theme::SPACE_M / 2, y - icon / 2});
    y -= icon + Theme::SPACE_M;
    Theme::Divider(card, W - 2 * Theme::SPACE_XL, {0, y});
    y -= Theme::SPACE_M;
    const float noteBottom = -cardHeight / 2 + Theme::SPACE_XL;
    SceneObject& area = card.CreateChild("NoteArea");
    // The note takes whatever height is left between the cursor and the lower padding, so any row
    // added above makes it shorter.
    Theme::Place(area, {W - 2 * Theme::SPACE_XL, y - noteBottom}, {0, (y + noteBottom) / 2});
    area.AddComponent<platform::ui::RectMask>();
    SceneObject& content = area.CreateChild("Content");
    RectTransform& rect = RectTransform::Of(content);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The same 900 as the height of the note label below; the two have to be changed together.
    rect.SetSizeDelta({0, 900});
    auto& scroll = area.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&rect);
    // The view sets this back to the top each time a description state is entered.
    view.descriptionScrollRect = &scroll;
    auto& note = Theme::Label(content, "Note", "", Role::Body, {W - 2 * Theme::SPACE_XL, 900});
    RectTransform& noteRect = RectTransform::Of(note.GetSceneObject());
    // Hangs the label from the upper edge of the content. Together with the top alignment, this
    // puts the first line where the scroll position starts.
    noteRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    noteRect.SetPivot({0.5f, 1});
    noteRect.SetAnchoredPosition({0, 0});
    note.SetAlignment(platform::ui::TextAlignment::Left);
    note.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.noteText = &note;
    return view;
}

} // namespace

// The order of creation matters, as later children are drawn over earlier ones: background first,
// then title and tabs, then the body, and the pickers on the canvas after the section. The graph
// receives two nodes for each state and one close node. The result is the root view, with all
// panels attached and the section hidden.
StatsPanelView& StatsSectionBuilder::Build(SceneObject& canvas, platform::graph::Graph& graph, const char* homeNode) {
    platform::ui::UIView& section = Theme::Panel(canvas, PANEL, CAT);
    SceneObject& root = section.GetSceneObject();
    Box(root, "Background", {Theme::CANVAS_WIDTH, Theme::CANVAS_HEIGHT}, {}, {0xF7 / 255.f, 0xF8 / 255.f, 0xFD / 255.f, 1});
    auto& view = root.AddComponent<StatsPanelView>();
    auto& title = Theme::Label(root, "Title", L("stats_title"), Role::Title, {W, 90}, {0, TITLE_Y});
    title.SetBold(true);

    // The tabs.
    auto& tabs = root.AddComponent<StatsTopPanelView>();
    const float tabWidth = W / 3;
    const char* tabNames[] = {DAILY_TAB, WEEKLY_TAB, MONTHLY_TAB};
    const char* tabKeys[] = {"stats_tab_daily", "stats_tab_weekly", "stats_tab_monthly"};
    // Made before the tabs so that it lies under them; the tabs get a transparent colour in the
    // loop, which lets it show through.
    Box(root, "TabsBackground", {W, 100}, {0, TABS_Y}, Theme::SECONDARY_BUTTON, 50);
    platform::ui::Image* tabImages[3]{};
    platform::ui::Text* tabLabels[3]{};
    for (int i = 0; i < 3; ++i) {
        // Each tab takes a third of the column, less a small gap; adding 0.5 to the index gives
        // the middle of its third.
        platform::ui::Button& tab = Theme::PillButton(root, tabNames[i], CAT, L(tabKeys[i]), Theme::ButtonRole::Secondary,
                                                      tabWidth - Theme::SPACE_XS, {-W / 2 + tabWidth * (i + 0.5f), TABS_Y});
        tabImages[i] = tab.GetSceneObject().GetComponent<platform::ui::Image>();
        // Looks the label up by the child name Label. If it isn't found, the tab's text pointer
        // stays null.
        SceneObject* label = tab.GetSceneObject().FindChild("Label");
        tabLabels[i] = label ? label->GetComponent<platform::ui::Text>() : nullptr;
        if (tabImages[i]) tabImages[i]->SetColor(tabs.TransparentColor);
    }
    // The array order is daily, weekly, monthly, as in tabNames; reordering one means reordering
    // the other.
    tabs.dialyButton = tabImages[0];
    tabs.weeklyButton = tabImages[1];
    tabs.monthlyButton = tabImages[2];
    tabs.diaryButtonText = tabLabels[0];
    tabs.weeklyButtonText = tabLabels[1];
    tabs.monthlyButtonText = tabLabels[2];
    view.statsTopPanelView = &tabs;

    // The pickers sit over the whole screen, so they are made on the canvas after the section.
    SceneObject& body = root.CreateChild("Body");
    // Fills the section, so positions inside the panels are still measured from the middle of the
    // canvas.
    Theme::Stretch(body);
    auto& bottom = root.AddComponent<StatsButtomNavigatorView>();
    // The two bottom buttons share the width, one on each side of the middle, at the same height.
    bottom.AdviceButton = &Pill(root, ADVICE_BUTTON, L("stats_advice_button"), W / 2 - Theme::SPACE_S,
                                {-W / 4 - Theme::SPACE_XS / 2, BAR_Y});
    // Copied into a string because the listener outlives this call, while the caller's pointer
    // might not.
    const std::string home = homeNode;
    Pill(root, CLOSE_BUTTON, L("stats_close_button"), W / 2 - Theme::SPACE_S, {W / 4 + Theme::SPACE_XS / 2, BAR_Y})
        .AddListener([home] {
            // Passes through the close node first, since that node hides the section, and only
            // then goes to the home node.
            foundation::HomeGraphStateController::Instance().GotoNodeByName(StatsNavigation::CLOSE_NODE);
            foundation::HomeGraphStateController::Instance().GotoNodeByName(home);
        });
    view.statsButtomNavigatorView = &bottom;

    // Each chart tab and the daily list has its own picker with its own category, so that their
    // buttons can't be confused. Only the monthly one is built in monthly mode.
    foundation::CalendarController& dailyPicker = Picker(canvas, false, "StatsDailyCalendar");
    foundation::CalendarController& weeklyPicker = Picker(canvas, false, "StatsWeeklyCalendar");
    foundation::CalendarController& monthlyPicker = Picker(canvas, true, "StatsMonthlyCalendar");

    {
        platform::ui::UIView& screen = Screen(body, "StatsDailyPanel");
        SceneObject& object = screen.GetSceneObject();
        auto& daily = object.AddComponent<StatsDailyPanelView>();
        // The daily panel has no chart: it combines the period header of the chart tabs with the
        // list of the summary tabs.
        daily.parts.panel = &screen;
        Header(object, "Daily", daily.parts, &dailyPicker);
        daily.scrollView = &SummaryList(object, BODY_TOP, BODY_BOTTOM);
        daily.parts.statsNoDataView = &NoData(object, "Daily", StatsNoDataCheckState::Dialy);
        view.statsDialyPanelView = &daily;
    }
    // Seven columns for the days of a week. The monthly tab gets six, as many calendar weeks as a
    // month can touch: a 31-day month that begins on the last day of a week has 1 day in the
    // first, 28 in the next four and 2 in the sixth.
    view.statsWeeklyPanelView = &ChartTab<StatsWeeklyPanelView>(body, "StatsWeeklyPanel", "Weekly", weeklyPicker,
                                                                 StatsNoDataCheckState::Weekly, 7, S::StatsWeeklySummaryPanel);
    view.statsMonthlyPanelView = &ChartTab<StatsMonthlyPanelView>(body, "StatsMonthlyPanel", "Monthly", monthlyPicker,
                                                                   StatsNoDataCheckState::Monthly, 6, S::StatsMonthlySummaryPanel);
    view.statsWeeklySummaryPanelView =
        &SummaryTab<StatsWeeklySummaryPanelView>(body, "StatsWeeklySummaryPanel", "WeeklySummary", StatsNoDataCheckState::Weekly);
    view.statsMonthlySummaryPanelView = &SummaryTab<StatsMonthlySummaryPanelView>(
        body, "StatsMonthlySummaryPanel", "MonthlySummary", StatsNoDataCheckState::Monthly);
    view.statsCellDescriptionPanelView = &Description(body);
    // Hidden until a node that shows the section is entered.
    section.Hide(true);

    // The nodes: every state shows the section; the close node hides it.
    const S states[] = {S::Enter,
                        S::StatsDialySummaryPanel,
                        S::StatsDialyCellDescriptionPanel,
                        S::StatsWeeklyChartPanel,
                        S::StatsWeeklySummaryPanel,
                        S::StatsWeeklyCellDescriptionPanel,
                        S::StatsMonthlylyChartPanel,
                        S::StatsMonthlySummaryPanel,
                        S::StatsMonthlyCellDescriptionPanel};
    // One name for each prefix that SummaryTab and Description combine with BACK_BUTTON; a renamed
    // prefix has to be changed here too.
    const std::string backButtons[] = {"WeeklySummaryBackButton", "MonthlySummaryBackButton", "DescriptionBackButton"};
    for (S state : states) {
        // Each state is reachable under two node names, and both get the same links, so the
        // section works alike whichever one was entered.
        for (const std::string& name : {StatsNavigation::NodeOf(state), "Stats/" + ToString(state) + "/Open"}) {
            platform::graph::GraphNode& node = graph.AddNode(name);
            node.ShowOnEnter(CAT, PANEL).ExitLink(StatsNavigation::CLOSE_NODE);
            // The tabs work from every node, descriptions included. The weekly and monthly tabs
            // lead to their charts, the daily tab straight to its list.
            node.LinkOnButton(CAT, DAILY_TAB, StatsNavigation::NodeOf(S::StatsDialySummaryPanel))
                .LinkOnButton(CAT, WEEKLY_TAB, StatsNavigation::NodeOf(S::StatsWeeklyChartPanel))
                .LinkOnButton(CAT, MONTHLY_TAB, StatsNavigation::NodeOf(S::StatsMonthlylyChartPanel));
            // A state that is its own parent, or whose parent is Close, has nothing to go back to
            // within the section and gets no back link.
            if (state != StatsNavigation::ParentOf(state) && StatsNavigation::ParentOf(state) != S::Close) {
                for (const std::string& back : backButtons) {
                    // The target depends on the node and not on the button, so all three names can
                    // be linked alike; this is how the one description screen returns to the list
                    // it was opened from.
                    node.LinkOnButton(CAT, back, StatsNavigation::NodeOf(StatsNavigation::ParentOf(state)));
                }
            }
        }
    }
    // The only node here that hides the section; its exit link goes on to the home node.
    graph.AddNode(StatsNavigation::CLOSE_NODE)
        .HideOnEnter(CAT, PANEL)
        .ExitLink(homeNode);
    return view;
}

} // namespace diary
