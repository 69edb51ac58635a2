/*
 * Builds the chat quiz's result screen and connects its texts, scroll view and play-again button
 * to a QuizResultPanelView. The score block and the description share one content object inside a
 * masked card, so they scroll together, while the title and the buttons stay fixed outside it. The
 * texts start empty or generic and are filled when the view's Show runs.
 */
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
#include "quiz/shell/QuizResultLayout.h"

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

using R = QuizResultLayout;
constexpr float PAD = R::PAD;
constexpr float CARD_HEIGHT = R::CARD_HEIGHT;

} // namespace

QuizResultPanelView& QuizChatResultScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizResultPanelView>();
    R::TitleHead(object, BACK_BUTTON, Q::L("quiz_chat_result_title"));

    // The whole card scrolls when the band's description is long.
    SceneObject& card =
        Q::Box(object, "Card", {Q::COLUMN, CARD_HEIGHT}, Q::M, R::CARD_TOP, Theme::CARD, Theme::CARD_RADIUS)
            .GetSceneObject();
    // Clips the content to the card; without it, scrolled text would be drawn over the title and
    // the buttons.
    card.AddComponent<platform::ui::RectMask>();
    SceneObject& content = card.CreateChild("Content");
    // The content starts at exactly the card's size, with its top left corner on the card's.
    Q::TopLeft(content, {Q::COLUMN, CARD_HEIGHT}, 0, 0);
    auto& scroll = card.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&platform::ui::RectTransform::Of(content));
    view.scrollRect = &scroll;

    const float inner = R::INNER;
    R::Score score = R::ScoreBlock(content, Q::L("quiz_chat_result_score_caption"));
    // References to texts that ScoreBlock has already created under the content; the view just
    // keeps handles to them.
    view.scoretext = &score.score;
    view.headerText = &score.header;
    // Starts 380 below the top padding, leaving that space to the score block, and is high enough
    // to end one PAD above the card's bottom edge.
    platform::ui::Text& description = Q::LeftLabel(content, "Description", "", Role::Body, {inner, CARD_HEIGHT - PAD - 380 - PAD},
                                                   PAD, PAD + 380, Theme::TEXT_SECONDARY);
    description.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.statusDescriptionText = &description;

    // The view handles just the play-again button. The exit button gets its name here, through
    // which the navigation graph links it.
    view.playAgainButton = &R::PlayAgainAndExit(object, QuizResultPanelView::PLAY_AGAIN_BUTTON,
                                                Q::L("quiz_chat_result_play_again_button"), EXIT_BUTTON,
                                                Q::L("quiz_chat_result_exit_button"));
    screen.Hide(true);
    return view;
}

} // namespace quiz
