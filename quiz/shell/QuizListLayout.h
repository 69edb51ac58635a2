#pragma once

#include "quiz/shell/QuizLayout.h"

#include <string>

namespace quiz {

// The pieces the quiz list screens share: their head, and the cells that show a title, a
// status badge and a chevron.
class QuizListLayout {
public:
    using Color = QuizLayout::Color;

    // Where the list starts below the head.
    static constexpr float LIST_TOP = 372;
    static constexpr float CELL_PAD = 40;
    static constexpr float BADGE = 230;

    struct Head {
        platform::ui::Text& title;
        platform::ui::Text& subtitle;
    };
    // The back button named back, the bold title and a line under it.
    static Head ListHead(platform::runtime::SceneObject& screen, const std::string& back, const std::string& title,
                         const std::string& subtitle);

    // The cell's rounded background filling it, named "Background".
    static platform::ui::Image& CellBackground(platform::runtime::SceneObject& cell);

    struct BadgeRow {
        platform::ui::Text& title;
        platform::ui::Image& badge;
        platform::ui::Text& word;
    };
    // A bold "Title" on the left, a "Badge" with a bold "Label" in wordColor and a "Chevron" on
    // the right, centred in a cell cellHeight high.
    static BadgeRow TitleBadgeChevron(platform::runtime::SceneObject& cell, float cellHeight, Color wordColor);
};

} // namespace quiz
