#pragma once

namespace quiz {

// The kind of a question-list item: the last question also carries the finish button.
enum class QuizTestQuestionCellType {
    Question = 0,
    FinishedButton = 1,
};

} // namespace quiz
