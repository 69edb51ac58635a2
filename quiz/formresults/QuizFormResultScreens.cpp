/*
 * Builds the form result and category result screens in code. Each builder makes a full quiz
 * screen, puts the view component on the screen's own object, creates the card, labels and
 * buttons, and stores pointers to them in the component's public fields. The result screen is
 * measured from the bottom up, so its card takes the height the buttons leave. The category screen
 * runs from the top down: header, square chart card, button. Both screens are hidden before the
 * view is returned.
 */
#include "quiz/formresults/QuizFormResultScreens.h"

#include "platform/chart/ChartView.h"
#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/formresults/ChartQuizFormResultView.h"
#include "quiz/formresults/QuizFormCategoryResultView.h"
#include "quiz/formresults/QuizFormResultPanelView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizResultLayout.h"

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

// The buttons are stacked upwards from the bottom margin, each offset derived from the one below
// it, so changing a button height or ROW moves everything above. All values are distances down
// from the top of the screen.
constexpr float ROW = Theme::SPACE_M;
constexpr float CONFIRM_Y = Q::H - Q::M - Theme::PRIMARY_BUTTON_HEIGHT;
constexpr float PLAY_AGAIN_Y = CONFIRM_Y - ROW - Theme::SECONDARY_BUTTON_HEIGHT;
constexpr float NEXT_Y = PLAY_AGAIN_Y - ROW - Theme::SECONDARY_BUTTON_HEIGHT;
// The card starts at Q::M, so its lower edge is Q::M + CARD_HEIGHT = NEXT_Y - SPACE_L, one large
// space above the next button.
constexpr float CARD_HEIGHT = NEXT_Y - Theme::SPACE_L - Q::M;

// Theme colours and chart colours are different types; the channels are copied across unscaled.
platform::render::Color RenderColor(platform::runtime::Color color) { return {color.r, color.g, color.b, color.a}; }

} // namespace

QuizFormResultPanelView& QuizFormResultScreens::BuildResultScreen(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, RESULT_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizFormResultPanelView>();

    SceneObject& card = Q::Box(object, "Card", {Q::COLUMN, CARD_HEIGHT}, Q::M, Q::M, Theme::CARD, Theme::CARD_RADIUS).GetSceneObject();
    QuizResultLayout::Score score = QuizResultLayout::ScoreBlock(card, Q::L("quiz_form_result_score_caption"));
    view.scoretext = &score.score;
    view.headerText = &score.header;

    // The result text scrolls when it is long.
    QuizResultLayout::Description description = QuizResultLayout::ScrollingDescription(card, CARD_HEIGHT);
    view.scrollRect = &description.scroll;
    view.statusDescriptionText = &description.text;

    platform::ui::Button& next = Q::Pill(object, "QuizFormNextButton", "", Theme::ButtonRole::Secondary, Q::COLUMN, Q::M, NEXT_Y);
    view.nextButton = &next;
    // The next button starts with an empty caption, and the view reaches that caption through this
    // pointer. The lookup depends on the pill naming its text child "Label".
    view.nextButtonText = next.GetSceneObject().FindChild("Label")->GetComponent<platform::ui::Text>();
    view.playAgainButton = &Q::Pill(object, "QuizFormPlayAgainButton", Q::L("quiz_form_result_play_again_button"),
                                    Theme::ButtonRole::Secondary, Q::COLUMN, Q::M, PLAY_AGAIN_Y);
    // Exit and confirm share one row: two halves plus the ROW gap add up to exactly Q::COLUMN.
    const float half = (Q::COLUMN - ROW) / 2;
    // The exit pill is lower than the confirm pill, so it is moved down by half the height
    // difference to put both on one centre line. With heights of 120 and 100, for example, it
    // would sit 10 below CONFIRM_Y.
    platform::ui::Button& exit = Q::Pill(object, "Exit", Q::L("quiz_form_result_exit_button"), Theme::ButtonRole::Secondary,
                                         half, Q::M, CONFIRM_Y + (Theme::PRIMARY_BUTTON_HEIGHT - Theme::SECONDARY_BUTTON_HEIGHT) / 2);
    platform::ui::Button& confirm =
        Q::Pill(object, "Confirm", Q::L("quiz_form_result_confirm_button"), Theme::ButtonRole::Primary, half, Q::M + half + ROW, CONFIRM_Y);
    view.exitButton = &exit;
    view.confirmButton = &confirm;
    // Comes after the assignments above, by which point all the view's scene fields are filled.
    view.SetButtonToExit();
    screen.Hide(true);
    return view;
}

QuizFormCategoryResultView& QuizFormResultScreens::BuildCategoryResultScreen(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, CATEGORY_RESULT_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizFormCategoryResultView>();
    Q::Pill(object, CATEGORY_RESULT_BACK, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& header = Q::LeftLabel(object, "Header", "", Role::Title, {Q::COLUMN, 170}, Q::M, Q::M + 120);
    header.SetBold(true);
    view.headerText = &header;

    // Counted from the top of the screen, while the header is placed relative to Q::M and ends at
    // Q::M + 120 + 170. The two stay apart only while Q::M is at most 70.
    constexpr float CHART_TOP = 360;
    // A square card: the radar is round, and the button follows it.
    constexpr float cardHeight = Q::COLUMN;
    SceneObject& card = Q::Box(object, "ChartCard", {Q::COLUMN, cardHeight}, Q::M, CHART_TOP, Theme::CARD, Theme::CARD_RADIUS)
                            .GetSceneObject();
    SceneObject& chartObject = card.CreateChild("Chart");
    // Inset by SPACE_M on all four sides, so the chart area stays square like its card.
    Q::TopLeft(chartObject, {Q::COLUMN - 2 * Theme::SPACE_M, cardHeight - 2 * Theme::SPACE_M}, Theme::SPACE_M, Theme::SPACE_M);
    auto& chartView = chartObject.AddComponent<platform::chart::ChartView>();
    // A reference into the chart view: the settings below change the chart directly.
    platform::chart::ChartOptions& options = chartView.Options();
    options.type = platform::chart::ChartType::Radar;
    options.fontFamily = Theme::BODY_FONT;
    options.labelSize = Theme::BODY_SIZE;
    options.minLabelSize = Theme::CAPTION_SIZE;
    options.labelColor = RenderColor(Theme::TEXT_PRIMARY);
    // The range's minimum on the 50 ring, its maximum on the 100 ring.
    options.axisMax = ChartQuizFormResultView::MAX_VALUE;
    options.tickStep = 50;
    chartView.GetPlotOptions().dataColors = {RenderColor(Theme::PRIMARY)};
    auto& chart = chartObject.AddComponent<ChartQuizFormResultView>();
    chart.chart = &chartView;
    // The danger and success colours, deepened to read as text on white.
    chart.colorLessMin = platform::render::Color::FromHex("#D63A5C");
    chart.colorOverMax = platform::render::Color::FromHex("#1E946A");
    view.chart = &chart;

    view.playAgainButton = &Q::Pill(object, "QuizFormChartPlayAgainButton", Q::L("quiz_form_chart_play_again_button"),
                                    Theme::ButtonRole::Secondary, Q::COLUMN, Q::M, CHART_TOP + cardHeight + Theme::SPACE_XL);
    screen.Hide(true);
    return view;
}

} // namespace quiz
