#pragma once

namespace quiz {

// The kinds of item of the question list.
enum class QuizFormQuestionCellType { Question, FinishedButton };

} // namespace quiz
