/*
 * Lays out the shared parts of a question screen from fixed sizes and offsets. QuestionHead places
 * its rows from the top down and hands back references to the parts the screen has to fill or
 * link; header and description start empty. ChoiceLabel adds an empty text to a choice button.
 * Neither keeps state, so the references last only as long as the components behind them.
 */
#include "quiz/shell/QuizQuestionLayout.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quiz {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

QuizQuestionLayout::Head QuizQuestionLayout::QuestionHead(SceneObject& screen, const std::string& back,
                                                          const std::string& exit, const std::string& exitLabel,
                                                          QuizLayout::Color accent) {
    platform::ui::Button& backButton =
        Q::Pill(screen, back, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    // The left edge is worked out from the width, so the two values of 200 must change together.
    platform::ui::Button& exitButton =
        Q::Pill(screen, exit, exitLabel, Theme::ButtonRole::Secondary, 200, Q::W - Q::M - 200, Q::M);
    platform::ui::Text& header = Q::LeftLabel(screen, "Header", "", Role::Title, {Q::COLUMN, 90}, Q::M, Q::M + 120);
    header.SetBold(true);
    platform::ui::Text& description =
        Q::LeftLabel(screen, "Description", "", Role::Body, {Q::COLUMN, 112}, Q::M, Q::M + 216, Theme::TEXT_SECONDARY);
    // The progress bar and its percentage.
    constexpr float PERCENT_WIDTH = 150;
    // The track gives up the percentage's width and a gap of SPACE_M. Below Q::M it spans 358 to
    // 386 and the percentage 336 to 406, so their middles, 372 and 371, line up.
    platform::ui::Image& track = Q::Box(screen, "Progress", {Q::COLUMN - PERCENT_WIDTH - Theme::SPACE_M, 28}, Q::M,
                                        Q::M + 358, Theme::SECONDARY_BUTTON, 14);
    platform::ui::Image& fill = Q::Fill(track.GetSceneObject(), "Fill", accent, 14);
    auto& bar = track.GetSceneObject().AddComponent<platform::ui::ProgressBar>();
    bar.SetFillRect(&platform::ui::RectTransform::Of(fill.GetSceneObject()));
    platform::ui::Text& percent = Q::LeftLabel(screen, "Percent", "0%", Role::Heading, {PERCENT_WIDTH, 70},
                                               Q::W - Q::M - PERCENT_WIDTH, Q::M + 336, accent);
    percent.SetBold(true);
    percent.SetAlignment(platform::ui::TextAlignment::Right);
    // Members are filled by position. Two are buttons and three are texts, so a swap within a kind
    // would still compile.
    return {backButton, exitButton, header, description, bar, percent};
}

platform::ui::Text& QuizQuestionLayout::ChoiceLabel(SceneObject& choice) {
    SceneObject& label = choice.CreateChild("Label");
    // Both sides move in by SPACE_L; the right one needs a negative offset to move inwards.
    Theme::Stretch(label).SetOffsetMin({Theme::SPACE_L, 0});
    platform::ui::RectTransform::Of(label).SetOffsetMax({-Theme::SPACE_L, 0});
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetFontFamily(Theme::BODY_FONT);
    text.SetFontSize(Theme::BODY_SIZE);
    text.SetLineSpacing(Theme::LINE_HEIGHT);
    text.SetAlignment(platform::ui::TextAlignment::Center);
    text.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    text.SetWrap(true);
    return text;
}

} // namespace quiz
