#include "quiz/chatresult/QuizChatResultScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/chatresult/QuizResultPanelView.h"
#include "quiz/shell/QuizLayout.h"

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

constexpr float PAD = Theme::SPACE_XL;
constexpr float ROW = Theme::SPACE_M;
constexpr float CARD_TOP = Q::M + 140;
constexpr float BUTTONS_Y = Q::H - Q::M - Theme::PRIMARY_BUTTON_HEIGHT;
constexpr float PLAY_AGAIN_Y = BUTTONS_Y - ROW - Theme::SECONDARY_BUTTON_HEIGHT;
constexpr float CARD_HEIGHT = PLAY_AGAIN_Y - Theme::SPACE_L - CARD_TOP;

} // namespace

QuizResultPanelView& QuizChatResultScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizResultPanelView>();
    Q::Pill(object, BACK_BUTTON, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& title = Q::LeftLabel(object, "Title", Q::L("quiz_chat_result_title"), Role::Title, {Q::COLUMN - 300, 90},
                                             Q::M + 300, Q::M);
    title.SetBold(true);

    // The whole card scrolls when the band's description is long.
    SceneObject& card = Q::Box(object, "Card", {Q::COLUMN, CARD_HEIGHT}, Q::M, CARD_TOP, Theme::CARD, Theme::CARD_RADIUS).GetSceneObject();
    card.AddComponent<platform::ui::RectMask>();
    SceneObject& content = card.CreateChild("Content");
    Q::TopLeft(content, {Q::COLUMN, CARD_HEIGHT}, 0, 0);
    auto& scroll = card.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&platform::ui::RectTransform::Of(content));
    view.scrollRect = &scroll;

    const float inner = Q::COLUMN - 2 * PAD;
    platform::ui::Text& caption = Q::LeftLabel(content, "ScoreCaption", Q::L("quiz_chat_result_score_caption"), Role::Body,
                                               {inner, 60}, PAD, PAD, Theme::TEXT_SECONDARY);
    caption.SetAlignment(platform::ui::TextAlignment::Center);
    platform::ui::Text& score = Q::LeftLabel(content, "Score", "", Role::Display, {inner, 120}, PAD, PAD + 60, Theme::PRIMARY);
    score.SetAlignment(platform::ui::TextAlignment::Center);
    score.SetBold(true);
    view.scoretext = &score;
    platform::ui::Text& header = Q::LeftLabel(content, "Header", "", Role::Heading, {inner, 140}, PAD, PAD + 200);
    header.SetAlignment(platform::ui::TextAlignment::Center);
    header.SetBold(true);
    view.headerText = &header;
    Q::Box(content, "Divider", {inner, 2}, PAD, PAD + 356, Theme::DIVIDER, 0);
    platform::ui::Text& description = Q::LeftLabel(content, "Description", "", Role::Body, {inner, CARD_HEIGHT - PAD - 380 - PAD},
                                                   PAD, PAD + 380, Theme::TEXT_SECONDARY);
    description.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.statusDescriptionText = &description;

    view.playAgainButton = &Q::Pill(object, QuizResultPanelView::PLAY_AGAIN_BUTTON, Q::L("quiz_chat_result_play_again_button"),
                                    Theme::ButtonRole::Secondary, Q::COLUMN, Q::M, PLAY_AGAIN_Y);
    Q::Pill(object, EXIT_BUTTON, Q::L("quiz_chat_result_exit_button"), Theme::ButtonRole::Primary, Q::COLUMN, Q::M, BUTTONS_Y);
    screen.Hide(true);
    return view;
}

} // namespace quiz
