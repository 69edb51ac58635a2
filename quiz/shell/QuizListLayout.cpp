/*
 * Builds the shared head of the quiz list screens and the parts of their cells from QuizLayout
 * pieces. Head and BadgeRow hold references to components in the scene, so they are valid only as
 * long as those objects exist.
 */
#include "quiz/shell/QuizListLayout.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quiz {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

QuizListLayout::Head QuizListLayout::ListHead(SceneObject& screen, const std::string& back, const std::string& title,
                                              const std::string& subtitle) {
    Q::Pill(screen, back, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& heading = Q::LeftLabel(screen, "Title", title, Role::Title, {Q::COLUMN, 90}, Q::M, Q::M + 120);
    heading.SetBold(true);
    // Ends at Q::M + 290, which has to stay above LIST_TOP for the list to clear it.
    platform::ui::Text& line =
        Q::LeftLabel(screen, "Subtitle", subtitle, Role::Body, {Q::COLUMN, 70}, Q::M, Q::M + 220, Theme::TEXT_SECONDARY);
    return {heading, line};
}

platform::ui::Image& QuizListLayout::CellBackground(SceneObject& cell) {
    SceneObject& background = cell.CreateChild("Background");
    Theme::Stretch(background);
    auto& fill = background.AddComponent<platform::ui::Image>();
    fill.SetCornerRadius(Theme::CARD_RADIUS);
    // No colour is set here; the caller can choose one through the returned image.
    return fill;
}

QuizListLayout::BadgeRow QuizListLayout::TitleBadgeChevron(SceneObject& cell, float cellHeight, Color wordColor) {
    // The widths fit together: the title ends at COLUMN - 350, the badge covers COLUMN - 310 to
    // COLUMN - 80, and the chevron starts at COLUMN - 60. Changing BADGE or CELL_PAD shifts these
    // together, but the literal 40 must match in both the title and badge sums.
    platform::ui::Text& title = Q::LeftLabel(cell, "Title", "", Role::Body, {Q::COLUMN - 3 * CELL_PAD - BADGE - 40, 160},
                                             CELL_PAD, (cellHeight - 160) / 2);
    title.SetBold(true);
    // A radius of 36 is half the height of 72, which gives the badge fully round ends.
    platform::ui::Image& badge =
        Q::Box(cell, "Badge", {BADGE, 72}, Q::COLUMN - CELL_PAD - BADGE - 40, (cellHeight - 72) / 2, Theme::CARD, 36);
    platform::ui::Text& word = Theme::Label(badge.GetSceneObject(), "Label", "", Role::Body, {BADGE - 20, 68}, {}, wordColor);
    word.SetBold(true);
    Q::LeftLabel(cell, "Chevron", "›", Role::Title, {40, 100}, Q::COLUMN - CELL_PAD - 20, (cellHeight - 100) / 2,
                 Theme::TEXT_SECONDARY);
    return {title, badge, word};
}

} // namespace quiz
