/*
 * Builds the topic screen's objects and wires them into a SOSSelectTopicView. Build lays out the
 * title, the subtitle, the empty list and the hidden hotlines, and hands the view BuildCell as its
 * template; no cell exists until the view's SpawnCell calls it for each topic. The cell height
 * given to the view has to match what BuildCell makes, since the view computes each cell's place
 * from it.
 */
#include "help/sostopics/SOSTopicScreen.h"

#include "help/call/HotlineFallbackBuilder.h"
#include "help/call/HotlineFallbackView.h"
#include "help/sos/SOSLayout.h"
#include "help/sos/SOSLocalizedText.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "help/sostopics/SOSSelectTopicView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

#include <string>

namespace help {

using foundation::Theme;
using platform::runtime::SceneObject;
using Layout = SOSLayout;
using Q = quiz::QuizLayout;

namespace {

// Each block starts where the one above ends plus a gap, so a changed height moves those below it;
// the hotlines use LIST_TOP too.
constexpr float SUBTITLE_Y = Layout::TITLE_Y + Layout::TITLE_HEIGHT + Theme::SPACE_XS;
constexpr float SUBTITLE_HEIGHT = 120;
constexpr float LIST_TOP = SUBTITLE_Y + SUBTITLE_HEIGHT + Theme::SPACE_M;
constexpr float MARK_WIDTH = 190;
constexpr float MARK_HEIGHT = 64;

// One topic: a white card that is the button, its name, and the call mark or the way-on arrow.
SOSSelectTopicCellView& BuildCell(SceneObject& parent) {
    // Named again by its topic once it has one.
    const std::string name = SOSTopicScreen::CELL_PREFIX;
    SceneObject& object = parent.CreateChild(name);
    // Placed at the top left corner for now: SpawnCell keeps x and sets y.
    Q::TopLeft(object, {Layout::COLUMN, SOSTopicScreen::CELL_HEIGHT}, 0, 0);
    auto& fill = object.AddComponent<platform::ui::Image>();
    fill.SetColor(Theme::CARD);
    fill.SetCornerRadius(Theme::CARD_RADIUS);
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(Layout::CATEGORY, name);
    auto& cell = object.AddComponent<SOSSelectTopicCellView>();
    cell.button = &button;
    // What is left of the column after both side pads, the mark and the gap before it, so the
    // name's box ends before the mark.
    const float textWidth = Layout::COLUMN - 2 * Layout::PAD - MARK_WIDTH - Theme::SPACE_M;
    platform::ui::Text& header = Q::LeftLabel(object, "Header", "", Theme::TextRole::Body,
                                              {textWidth, SOSTopicScreen::CELL_HEIGHT - 2 * Theme::SPACE_S}, Layout::PAD,
                                              Theme::SPACE_S);
    header.SetBold(true);
    header.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    cell.Header = &header;
    const float markX = Layout::COLUMN - Layout::PAD - MARK_WIDTH;
    platform::ui::Text& next = Q::LeftLabel(object, "Next", "›", Theme::TextRole::Title,
                                            {MARK_WIDTH, SOSTopicScreen::CELL_HEIGHT}, markX, 0, Theme::TEXT_SECONDARY);
    next.SetAlignment(platform::ui::TextAlignment::Right);
    next.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    cell.methodMark = &next.GetSceneObject();
    // Shares its place with the arrow, as Init shows just one of the two. Centred in height: (156
    // - 64) / 2 leaves 46 above and below.
    SceneObject& mark =
        Q::Box(object, "CallMark", {MARK_WIDTH, MARK_HEIGHT}, markX, (SOSTopicScreen::CELL_HEIGHT - MARK_HEIGHT) / 2,
               Layout::DANGER_TINT, MARK_HEIGHT / 2)
            .GetSceneObject();
    platform::ui::Text& markText =
        Theme::Label(mark, "Label", "", Theme::TextRole::Caption, {MARK_WIDTH, MARK_HEIGHT}, {}, Theme::DANGER);
    SOSLocalizedText::Attach(markText, "sos_topic_call_mark");
    markText.SetBold(true);
    Theme::Stretch(markText.GetSceneObject());
    // The cell starts out looking like a method one, in line with its default type, until Init
    // sets both marks.
    mark.SetActive(false);
    cell.emergencyMark = &mark;
    return cell;
}

} // namespace

SOSSelectTopicView& SOSTopicScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Layout::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<SOSSelectTopicView>();
    view.sosSelectTopicUIView = &screen;
    Layout::CloseButton(object, CLOSE_BUTTON);
    Layout::Label(object, "Title", "sos_topic_title", Theme::TextRole::Title, {Layout::COLUMN, Layout::TITLE_HEIGHT},
                  Layout::M, Layout::TITLE_Y)
        .SetBold(true);
    Layout::Label(object, "Subtitle", "sos_topic_subtitle", Theme::TextRole::Body, {Layout::COLUMN, SUBTITLE_HEIGHT},
                  Layout::M, SUBTITLE_Y, Theme::TEXT_SECONDARY)
        .SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);

    SceneObject& list = Q::ListArea(object, "TopicList", LIST_TOP, Layout::M);
    // ListArea has to have made a child named "Content", as the result is dereferenced at once.
    SceneObject& content = *list.FindChild("Content");
    platform::ui::RectTransform& contentRect = platform::ui::RectTransform::Of(content);
    // Anchored along the parent's whole top edge with the pivot there too: a width delta of 0
    // means as wide as the parent, and the height that SpawnCell sets later grows downwards.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    view.cellParent = &content;
    view.scrollbar = list.GetComponent<platform::ui::ScrollView>();
    view.cellTemplate = BuildCell;
    view.cellNamePrefix = CELL_PREFIX;
    view.cellHeight = CELL_HEIGHT;
    view.cellSpacing = Theme::SPACE_M;

    HotlineFallbackView& hotlines =
        HotlineFallbackBuilder::Build(object, HOTLINES, Layout::COLUMN, Layout::M, LIST_TOP, false);
    // Hidden from the start, so the card does not cover the list before Init runs.
    hotlines.Hide();
    view.hotlineFallback = &hotlines;
    return view;
}

} // namespace help
