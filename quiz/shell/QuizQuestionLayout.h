#pragma once

#include "quiz/shell/QuizLayout.h"

#include <string>

namespace platform::ui {
class ProgressBar;
}

namespace quiz {

// The pieces the form and test question screens share: their head with the progress, and the
// wrapped centred label of a choice button.
class QuizQuestionLayout {
public:
    struct Head {
        platform::ui::Button& back;
        platform::ui::Button& exit;
        platform::ui::Text& header;
        platform::ui::Text& description;
        platform::ui::ProgressBar& progress;
        platform::ui::Text& percent;
    };
    // The back button and the way out on top, the bold header, its description and the progress
    // bar with its percentage in accent.
    static Head QuestionHead(platform::runtime::SceneObject& screen, const std::string& back, const std::string& exit,
                             const std::string& exitLabel, QuizLayout::Color accent);

    // The choice's "Label": body text, centred, wrapped inside the button's sides.
    static platform::ui::Text& ChoiceLabel(platform::runtime::SceneObject& choice);
};

} // namespace quiz
