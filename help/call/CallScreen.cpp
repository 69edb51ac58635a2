/*
 * Lays out the call panel and hands its widgets to a CallPanelView. The header and subtitle stay
 * in view, and below them two parts share one place: the card shown before a call and the calling
 * part with the countdown. Build only creates and positions; listeners and live texts come from
 * the view's Init, which must run after Build because it skips handles that are still empty.
 */
#include "help/call/CallScreen.h"

#include "foundation/localisation/LocalizeManager.h"
#include "help/call/CallPanelView.h"
#include "help/call/ContactManager.h"
#include "help/sos/SOSLayout.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

namespace help {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using Layout = SOSLayout;
using Q = quiz::QuizLayout;

namespace {

constexpr float HEADER_HEIGHT = 164;
// Each vertical position is derived from the one above, so a taller header moves the subtitle, the
// card and the calling part down together.
constexpr float SUBTITLE_Y = Layout::TITLE_Y + HEADER_HEIGHT + Theme::SPACE_XS;
constexpr float SUBTITLE_HEIGHT = 230;
constexpr float PART_Y = SUBTITLE_Y + SUBTITLE_HEIGHT + Theme::SPACE_L;
// The width left inside the card after its padding on both sides.
constexpr float INNER = Layout::COLUMN - 2 * Layout::PAD;
constexpr float NUMBER_HEIGHT = 110;
constexpr float NOTE_HEIGHT = 110;
// The sum of the rows and gaps that Build steps through with y, plus the padding above and below.
// A row added to the card has to be added here too, or the last button runs over the edge.
constexpr float BEFORE_HEIGHT = 2 * Layout::PAD + NUMBER_HEIGHT + NOTE_HEIGHT + Theme::SPACE_M +
                                Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S + Theme::SECONDARY_BUTTON_HEIGHT;
// The countdown's number, big enough to read at a glance, in a still circle.
constexpr float CIRCLE = 340;
constexpr float COUNT_SIZE = 168;
constexpr float CALLING_TEXT_HEIGHT = 130;

} // namespace

CallPanelView& CallScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Layout::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<CallPanelView>();
    view.backButton = &Layout::BackButton(object, BACK_BUTTON);
    view.closeButton = &Layout::CloseButton(object, CLOSE_BUTTON);
    // The general title shows only until a topic is chosen; then the view replaces it with the
    // topic's header. The subtitle has no such stand-by text and starts empty.
    platform::ui::Text& header = Q::LeftLabel(object, "Header", L("sos_call_title"), Theme::TextRole::Title,
                                              {Layout::COLUMN, HEADER_HEIGHT}, Layout::M, Layout::TITLE_Y);
    header.SetBold(true);
    // Aligned to the top so that a one-line title keeps its place in a box high enough for more.
    header.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.header = &header;
    platform::ui::Text& subtitle = Q::LeftLabel(object, "Subtitle", "", Theme::TextRole::Body,
                                                {Layout::COLUMN, SUBTITLE_HEIGHT}, Layout::M, SUBTITLE_Y, Theme::TEXT_SECONDARY);
    subtitle.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.subtitle = &subtitle;

    SceneObject& before = Layout::Card(object, BEFORE_CALL, {Layout::COLUMN, BEFORE_HEIGHT}, Layout::M, PART_Y);
    // Runs down the card: each part is placed at y, then y grows by that part's height and the gap
    // below it.
    float y = Layout::PAD;
    // The function is passed, not its result, which leaves it to the layout when the number is
    // read. The call button below gets the same function, so both name the same line.
    Layout::Label(before, "Line", "sos_call_abuse_help_name", Theme::TextRole::Heading, {INNER, NUMBER_HEIGHT}, Layout::PAD,
                  y, Theme::TEXT_PRIMARY, ContactManager::AbuseHelpPhone)
        .SetBold(true);
    y += NUMBER_HEIGHT;
    Layout::Label(before, "Note", "sos_call_abuse_help_note", Theme::TextRole::Body, {INNER, NOTE_HEIGHT}, Layout::PAD, y,
                  Theme::TEXT_SECONDARY)
        .SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    y += NOTE_HEIGHT + Theme::SPACE_M;
    view.callButton = &Layout::CallPill(before, CALL_BUTTON, "sos_call_abuse_help_button", INNER, Layout::PAD, y,
                                        ContactManager::AbuseHelpPhone);
    y += Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S;
    view.chatButton =
        &Layout::Pill(before, CHAT_BUTTON, "sos_call_chat_button", Theme::ButtonRole::Secondary, INNER, Layout::PAD, y);
    view.beforeCallObject = &before;

    SceneObject& calling = object.CreateChild(CALLING);
    // Begins at PART_Y like the card, since SetActiveCallCountDown shows one or the other.
    // Positions inside it count from its own corner, so its first label is at 0, 0.
    Q::TopLeft(calling, {Layout::COLUMN, Layout::H - PART_Y - Layout::M}, Layout::M, PART_Y);
    platform::ui::Text& callingText = Q::LeftLabel(calling, "CallingText", "", Theme::TextRole::Heading,
                                                   {Layout::COLUMN, CALLING_TEXT_HEIGHT}, 0, 0);
    callingText.SetAlignment(platform::ui::TextAlignment::Center);
    callingText.SetBold(true);
    view.callingText = &callingText;
    // A square box whose corner radius is half its side, 170 of 340, comes out round. Its left
    // edge is half of the width that remains, which centres it.
    SceneObject& circle = Q::Box(calling, "Circle", {CIRCLE, CIRCLE}, (Layout::COLUMN - CIRCLE) / 2,
                                 CALLING_TEXT_HEIGHT + Theme::SPACE_L, Layout::DANGER_TINT, CIRCLE / 2)
                              .GetSceneObject();
    platform::ui::Text& count = Theme::Label(circle, "Count", "", Theme::TextRole::Display, {CIRCLE, CIRCLE}, {}, Theme::DANGER);
    // Fills the circle so that the middle alignments centre the number, whatever its width.
    Theme::Stretch(count.GetSceneObject());
    // Replaces the size that came with the text role.
    count.SetFontSize(COUNT_SIZE);
    count.SetBold(true);
    count.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    view.CountDownText = &count;
    // The circle starts one SPACE_L below the calling text and the hint one SPACE_L below the
    // circle, hence the two gaps: 130 + 340 + 2 * SPACE_L.
    const float cancelY = CALLING_TEXT_HEIGHT + 2 * Theme::SPACE_L + CIRCLE;
    Layout::Label(calling, "Hint", "sos_calling_hint", Theme::TextRole::Body, {Layout::COLUMN, 110}, 0, cancelY,
                  Theme::TEXT_SECONDARY)
        .SetAlignment(platform::ui::TextAlignment::Center);
    // The 110 is the height of the hint's box above and has to change with it.
    const float buttonY = cancelY + 110 + Theme::SPACE_M;
    view.cancelEmergencyButton = &Layout::Pill(calling, CANCEL_EMERGENCY_BUTTON, "sos_call_cancel_button",
                                               Theme::ButtonRole::Primary, Layout::COLUMN, 0, buttonY);
    // Same place and label as the button before it, but its own name, because the navigation graph
    // acts on this one. StartCountDown shows the one that fits the call.
    view.cancelSelectMethodButton = &Layout::Pill(calling, CANCEL_SELECT_METHOD_BUTTON, "sos_call_cancel_button",
                                                  Theme::ButtonRole::Primary, Layout::COLUMN, 0, buttonY);
    // The panel starts in its before-call look, the same as SetActiveCallCountDown(false) gives.
    calling.SetActive(false);
    view.callingObject = &calling;
    return view;
}

} // namespace help
