#include "quiz/testresults/QuizTestResultScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/testresults/QuizTestResultPanelView.h"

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

QuizTestResultPanelView& QuizTestResultScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizTestResultPanelView>();
    Q::Pill(object, BACK_BUTTON, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& title = Q::LeftLabel(object, "Title", Q::L("quiz_test_result_title"), Role::Title, {Q::COLUMN - 300, 90},
                                             Q::M + 300, Q::M);
    title.SetBold(true);

    SceneObject& card = Q::Box(object, "Card", {Q::COLUMN, CARD_HEIGHT}, Q::M, CARD_TOP, Theme::CARD, Theme::CARD_RADIUS).GetSceneObject();
    const float inner = Q::COLUMN - 2 * PAD;
    platform::ui::Text& caption = Q::LeftLabel(card, "ScoreCaption", Q::L("quiz_test_result_score_caption"), Role::Body,
                                               {inner, 60}, PAD, PAD, Theme::TEXT_SECONDARY);
    caption.SetAlignment(platform::ui::TextAlignment::Center);
    platform::ui::Text& score = Q::LeftLabel(card, "Score", "", Role::Display, {inner, 120}, PAD, PAD + 60, Theme::PRIMARY);
    score.SetAlignment(platform::ui::TextAlignment::Center);
    score.SetBold(true);
    view.scoreText = &score;
    platform::ui::Text& header = Q::LeftLabel(card, "Header", "", Role::Heading, {inner, 140}, PAD, PAD + 200);
    header.SetAlignment(platform::ui::TextAlignment::Center);
    header.SetBold(true);
    view.headerText = &header;
    Q::Box(card, "Divider", {inner, 2}, PAD, PAD + 356, Theme::DIVIDER, 0);

    // The band's text scrolls when it is long.
    SceneObject& area = card.CreateChild("DescriptionArea");
    const float areaTop = PAD + 380;
    const float areaHeight = CARD_HEIGHT - areaTop - PAD;
    Q::TopLeft(area, {inner, areaHeight}, PAD, areaTop);
    area.AddComponent<platform::ui::RectMask>();
    SceneObject& content = area.CreateChild("Content");
    Q::TopLeft(content, {inner, areaHeight}, 0, 0);
    auto& scroll = area.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&platform::ui::RectTransform::Of(content));
    view.scrollRect = &scroll;
    platform::ui::Text& description =
        Q::LeftLabel(content, "Description", "", Role::Body, {inner, areaHeight}, 0, 0, Theme::TEXT_SECONDARY);
    description.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.statusDescriptionText = &description;

    view.playAgainButton = &Q::Pill(object, PLAY_AGAIN_BUTTON, Q::L("quiz_test_result_play_again_button"),
                                    Theme::ButtonRole::Secondary, Q::COLUMN, Q::M, PLAY_AGAIN_Y);
    Q::Pill(object, EXIT_BUTTON, Q::L("quiz_test_result_exit_button"), Theme::ButtonRole::Primary, Q::COLUMN, Q::M, BUTTONS_Y);
    screen.Hide(true);
    return view;
}

} // namespace quiz
