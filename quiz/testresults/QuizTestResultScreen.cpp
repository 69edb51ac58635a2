/*
 * Builds the test result screen from the shared parts of QuizResultLayout: title head, score card
 * with a scrolling description, and two buttons below. Build hands the parts that change with the
 * result, and the play again button, to QuizTestResultPanelView. The back and exit buttons get no
 * handle there, since the navigation graph links them by name.
 */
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
#include "quiz/shell/QuizResultLayout.h"
#include "quiz/testresults/QuizTestResultPanelView.h"

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

using R = QuizResultLayout;
constexpr float CARD_HEIGHT = R::CARD_HEIGHT;

} // namespace

QuizTestResultPanelView& QuizTestResultScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizTestResultPanelView>();
    R::TitleHead(object, BACK_BUTTON, Q::L("quiz_test_result_title"));

    // The card and ScrollingDescription get the same height, so the two have to change together.
    SceneObject& card =
        Q::Box(object, "Card", {Q::COLUMN, CARD_HEIGHT}, Q::M, R::CARD_TOP, Theme::CARD, Theme::CARD_RADIUS)
            .GetSceneObject();
    R::Score score = R::ScoreBlock(card, Q::L("quiz_test_result_score_caption"));
    view.scoreText = &score.score;
    view.headerText = &score.header;

    // The band's text scrolls when it is long.
    R::Description description = R::ScrollingDescription(card, CARD_HEIGHT);
    // The view needs the scroll as well as the text, because ShowResult resets its position for
    // each result.
    view.scrollRect = &description.scroll;
    view.statusDescriptionText = &description.text;

    view.playAgainButton =
        &R::PlayAgainAndExit(object, PLAY_AGAIN_BUTTON, Q::L("quiz_test_result_play_again_button"),
                             EXIT_BUTTON, Q::L("quiz_test_result_exit_button"));
    screen.Hide(true);
    return view;
}

} // namespace quiz
