/*
 * Builds the chat quiz's screen in code and wires its parts into a QuizChatPanelView. The local
 * functions return templates whose builders run later, each run making a fresh object tree with a
 * view component that points at its own children. Build lays out the fixed parts from top to
 * bottom, stores the templates in the panel view and leaves the screen hidden. The geometry
 * constants tie the parts together, so the picture, the chat area and the next button have to be
 * moved through them.
 */
#include "quiz/chat/QuizChatScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/chat/QuizChatPanelView.h"
#include "quiz/shell/QuizLayout.h"

#include <memory>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

constexpr float PICTURE_TOP = Q::M + 130;
constexpr float PICTURE_HEIGHT = 420;
// The chat starts one SPACE_M below the picture, so a change to PICTURE_TOP or PICTURE_HEIGHT
// moves it along.
constexpr float CHAT_TOP = PICTURE_TOP + PICTURE_HEIGHT + Theme::SPACE_M;
constexpr float NEXT_Y = Q::H - Q::M - Theme::PRIMARY_BUTTON_HEIGHT;
// An inset from the bottom edge, unlike NEXT_Y, which counts from the top. It covers the margin
// and the next button and leaves SPACE_M between the button and the chat.
constexpr float CHAT_BOTTOM = Q::M + Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_M;
// A bubble leaves the rest of the row free, on the robot's side or the user's.
constexpr float MESSAGE_WIDTH = 660;
constexpr float PADDING = 32;
// The text width with padding on both sides: 660 + 2 * 32 = 724.
constexpr float BUBBLE_WIDTH = MESSAGE_WIDTH + 2 * PADDING;
// The left edge at which a bubble of BUBBLE_WIDTH ends flush with the right edge of the column.
constexpr float USER_SIDE = Q::COLUMN - BUBBLE_WIDTH;
// The scale at which bubbles and choice cells are created; for a cell, QuizChioceView then calls
// QuizChatGrow::Grow.
constexpr float GROW_FROM = 0.6f;
constexpr const char* SOUND_CATEGORY = "General";
constexpr const char* SOUND_NAME = "robot_notification_sfx";

// Adds the empty text of a bubble, inset by PADDING from its left and top. The text is aligned to
// the top, so its first line keeps its place when the box gets taller than the initial 60.
platform::ui::Text& Message(SceneObject& bubble, platform::runtime::Color color) {
    platform::ui::Text& text = Q::LeftLabel(bubble, "Message", "", Role::Body, {MESSAGE_WIDTH, 60}, PADDING, PADDING, color);
    text.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    return text;
}

// The robot's row holds two boxes at the same spot: the writing dots, active from the start, and
// the message bubble, inactive until the view turns to it. The builder captures nothing and uses
// constants alone, so it can run long after this function has returned.
foundation::ResourceTemplate<QuizChatBotView> BotBubble() {
    using Template = foundation::ResourceTemplate<QuizChatBotView>;
    return Template("QuizChatBot", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& root = parent->CreateChild("QuizChatBot");
        root.SetLocalScale({GROW_FROM, GROW_FROM});
        auto& view = root.AddComponent<QuizChatBotView>();
        view.messageWidth = MESSAGE_WIDTH;
        view.padding = PADDING;
        view.robotChatNotificationCategoryName = SOUND_CATEGORY;
        view.robotChatNotificationSoundName = SOUND_NAME;
        platform::ui::Image& writing = Q::Box(root, "Writing", {180, 100}, 0, 0, Theme::CARD, 50);
        platform::ui::Text& dots = Theme::Label(writing.GetSceneObject(), "Dots", "•••", Role::Heading, {140, 80}, {},
                                                Theme::TEXT_SECONDARY);
        view.writingObject = &writing.GetSceneObject();
        view.writingText = &dots;
        // The height comes from the view's own minHeight, so the component has to be added before
        // the box is made.
        platform::ui::Image& bubble = Q::Box(root, "Bubble", {BUBBLE_WIDTH, view.minHeight}, 0, 0, Theme::CARD, Theme::CARD_RADIUS);
        // The bubble has a start scale of its own inside the scaled root. The two multiply, so
        // with both at 0.6 it would show at 0.36 of its size.
        bubble.GetSceneObject().SetLocalScale({GROW_FROM, GROW_FROM});
        bubble.GetSceneObject().SetActive(false);
        view.chatBotObject = &bubble.GetSceneObject();
        view.messageText = &Message(bubble.GetSceneObject(), Theme::TEXT_PRIMARY);
        return root;
    }));
}

// One tappable choice. The cell gets no size here: QuizChioceView sets its anchors, size and
// position after instantiating it.
foundation::ResourceTemplate<QuizChoiceCellView> ChoiceCell() {
    using Template = foundation::ResourceTemplate<QuizChoiceCellView>;
    return Template("QuizChoiceCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizChoiceCell");
        cell.SetLocalScale({GROW_FROM, GROW_FROM});
        auto& view = cell.AddComponent<QuizChoiceCellView>();
        Q::Fill(cell, "Background", Theme::SECONDARY_BUTTON, 40);
        SceneObject& label = cell.CreateChild("Label");
        auto& rect = Theme::Stretch(label);
        // The label is inset by PADDING on the left and right, which makes its text area 64
        // narrower than the cell.
        rect.SetOffsetMin({PADDING, 0});
        rect.SetOffsetMax({-PADDING, 0});
        auto& text = label.AddComponent<platform::ui::Text>();
        text.SetFontFamily(Theme::FontFamily(Role::Body));
        text.SetFontSize(Theme::FontSize(Role::Body));
        text.SetColor(Theme::PRIMARY_PRESSED);
        text.SetAlignment(platform::ui::TextAlignment::Center);
        text.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
        view.choiceText = &text;
        view.choiceButton = &Q::TapArea(cell, "ChoiceButton");
        return cell;
    }));
}

// The group's root keeps its full scale, as the cells grow one by one inside it.
foundation::ResourceTemplate<QuizChioceView> ChoiceGroup() {
    using Template = foundation::ResourceTemplate<QuizChioceView>;
    return Template("QuizChoiceGroup", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& root = parent->CreateChild("QuizChoiceGroup");
        auto& view = root.AddComponent<QuizChioceView>();
        SceneObject& cells = root.CreateChild("Cells");
        // Choices start 120 further left than an answer bubble, which gives their texts more
        // width.
        Theme::Stretch(cells).SetOffsetMin({USER_SIDE - 120, 0});
        view.cellParent = &cells;
        // A template inside a template: the group receives the cell's recipe, and QuizChioceView
        // instantiates it once per choice shown.
        view.cellObject = ChoiceCell();
        // Replaces the view's default of 120, as the next line replaces its default spacing.
        // QuizChioceView computes both the group's height and the cell positions from these two
        // values, so they must be set before its Init.
        view.cellHeight = 140;
        view.spacing = Theme::SPACE_S;
        return root;
    }));
}

// The user's bubble has no writing phase, so it is active at once. The shift to the user's side is
// on the bubble, while the root stays at the start of the row.
foundation::ResourceTemplate<QuizAnswerView> AnswerBubble() {
    using Template = foundation::ResourceTemplate<QuizAnswerView>;
    return Template("QuizAnswer", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& root = parent->CreateChild("QuizAnswer");
        root.SetLocalScale({GROW_FROM, GROW_FROM});
        auto& view = root.AddComponent<QuizAnswerView>();
        view.messageWidth = MESSAGE_WIDTH;
        view.padding = PADDING;
        platform::ui::Image& bubble = Q::Box(root, "Bubble", {BUBBLE_WIDTH, view.minHeight}, USER_SIDE, 0, Theme::PRIMARY,
                                             Theme::CARD_RADIUS);
        view.bubbleObject = &bubble.GetSceneObject();
        view.answerText = &Message(bubble.GetSceneObject(), Theme::ON_PRIMARY);
        return root;
    }));
}

} // namespace

// Returns the panel view that sits on the new screen object, with its scene fields filled; Init is
// not called here.
QuizChatPanelView& QuizChatScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizChatPanelView>();
    view.exitButton = &Q::Pill(object, EXIT_BUTTON, Q::L("quiz_chat_exit_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    // The header begins 300 into the column, which is the exit button's 260 and a gap of 40, and
    // gives up the same 300 in width so that it still ends at the column's right edge.
    platform::ui::Text& header = Q::LeftLabel(object, "Header", "", Role::Heading, {Q::COLUMN - 300, 96}, Q::M + 300, Q::M);
    header.SetBold(true);
    header.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    view.headerText = &header;

    SceneObject& frame = Q::Box(object, "PictureFrame", {Q::COLUMN, PICTURE_HEIGHT}, Q::M, PICTURE_TOP, Theme::CARD,
                                Theme::CARD_RADIUS)
                             .GetSceneObject();
    SceneObject& picture = frame.CreateChild("Picture");
    // The picture is inset by SPACE_S on all four sides, so the frame stays visible as a border
    // around it.
    Theme::Stretch(picture).SetOffsetMin({Theme::SPACE_S, Theme::SPACE_S});
    platform::ui::RectTransform::Of(picture).SetOffsetMax({-Theme::SPACE_S, -Theme::SPACE_S});
    auto& image = picture.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    // Case pictures may have other proportions than the frame; they are fitted without being
    // distorted.
    image.SetPreserveAspect(true);
    view.caseImage = &image;

    SceneObject& chat = Q::ListArea(object, "Chat", CHAT_TOP, CHAT_BOTTOM);
    // Relies on ListArea putting the ScrollView on the very object it returns, as both the scroll
    // handle and the parent for the chat's rows are taken from it.
    auto* scroll = chat.GetComponent<platform::ui::ScrollView>();
    view.scrollbarRect = scroll;
    view.cellParent = scroll->Content();
    view.botTemplate = BotBubble();
    view.choiceTemplate = ChoiceGroup();
    view.answerTemplate = AnswerBubble();
    view.spacing = Theme::SPACE_M;

    view.nextButton = &Q::Pill(object, NEXT_BUTTON, Q::L("quiz_chat_next_button"), Theme::ButtonRole::Primary, Q::COLUMN, Q::M,
                               NEXT_Y);
    // The button starts disabled, so the user can't move on before the panel view enables it.
    view.nextButton->SetInteractable(false);
    screen.Hide(true);
    return view;
}

} // namespace quiz
