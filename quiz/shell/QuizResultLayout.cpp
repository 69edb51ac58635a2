/*
 * Places the shared parts of the result screens at the positions fixed in the header's constants.
 * TitleHead and PlayAgainAndExit frame the screen above and below the card, while ScoreBlock and
 * ScrollingDescription fill the card from top to bottom. The score, headline and description start
 * empty, and the returned references let the screen fill them later.
 */
#include "quiz/shell/QuizResultLayout.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace quiz {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

void QuizResultLayout::TitleHead(SceneObject& screen, const std::string& back, const std::string& title) {
    Q::Pill(screen, back, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    // The back button is 260 wide, so a title starting at 300 leaves a gap of 40. The title's
    // width shrinks by the same 300.
    platform::ui::Text& heading =
        Q::LeftLabel(screen, "Title", title, Role::Title, {Q::COLUMN - 300, 90}, Q::M + 300, Q::M);
    heading.SetBold(true);
}

platform::ui::Button& QuizResultLayout::PlayAgainAndExit(SceneObject& screen, const std::string& playAgain,
                                                         const std::string& playAgainLabel,
                                                         const std::string& exit,
                                                         const std::string& exitLabel) {
    platform::ui::Button& again = Q::Pill(screen, playAgain, playAgainLabel, Theme::ButtonRole::Secondary,
                                          Q::COLUMN, Q::M, PLAY_AGAIN_Y);
    // This button is not returned: the caller knows it by the name passed in exit.
    Q::Pill(screen, exit, exitLabel, Theme::ButtonRole::Primary, Q::COLUMN, Q::M, BUTTONS_Y);
    return again;
}

// Counted from PAD, the caption takes 0 to 60, the score 60 to 180, the headline 200 to 340 and
// the divider 356 to 358. DESCRIPTION_TOP is PAD + 380, 22 below the divider, so a taller row here
// means moving that constant too.
QuizResultLayout::Score QuizResultLayout::ScoreBlock(SceneObject& parent, const std::string& caption) {
    platform::ui::Text& line = Q::LeftLabel(parent, "ScoreCaption", caption, Role::Body, {INNER, 60}, PAD,
                                            PAD, Theme::TEXT_SECONDARY);
    line.SetAlignment(platform::ui::TextAlignment::Center);
    platform::ui::Text& score =
        Q::LeftLabel(parent, "Score", "", Role::Display, {INNER, 120}, PAD, PAD + 60, Theme::PRIMARY);
    score.SetAlignment(platform::ui::TextAlignment::Center);
    score.SetBold(true);
    platform::ui::Text& header =
        Q::LeftLabel(parent, "Header", "", Role::Heading, {INNER, 140}, PAD, PAD + 200);
    header.SetAlignment(platform::ui::TextAlignment::Center);
    header.SetBold(true);
    Q::Box(parent, "Divider", {INNER, 2}, PAD, PAD + 356, Theme::DIVIDER, 0);
    return {score, header};
}

QuizResultLayout::Description QuizResultLayout::ScrollingDescription(SceneObject& card, float cardHeight) {
    SceneObject& area = card.CreateChild("DescriptionArea");
    // The card has to be taller than DESCRIPTION_TOP + PAD, that is 2 * PAD + 380, or no height is
    // left for the text.
    const float areaHeight = cardHeight - DESCRIPTION_TOP - PAD;
    Q::TopLeft(area, {INNER, areaHeight}, PAD, DESCRIPTION_TOP);
    area.AddComponent<platform::ui::RectMask>();
    SceneObject& content = area.CreateChild("Content");
    // Content and text start exactly as tall as the area, so there is nothing to scroll until the
    // content is made taller; the mask on the area then clips the surplus.
    Q::TopLeft(content, {INNER, areaHeight}, 0, 0);
    auto& scroll = area.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&platform::ui::RectTransform::Of(content));
    platform::ui::Text& description = Q::LeftLabel(content, "Description", "", Role::Body,
                                                   {INNER, areaHeight}, 0, 0, Theme::TEXT_SECONDARY);
    description.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    return {scroll, description};
}

} // namespace quiz
