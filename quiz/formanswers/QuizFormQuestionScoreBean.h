#pragma once

#include <cstdint>

namespace quiz {

// One answer of the open form: the question's number (its order, 1 to N), the chosen answer's
// index in the question's choices and that answer's score.
struct QuizFormQuestionScoreBean {
    int32_t id = 0;
    int32_t choiceID = 0;
    int32_t score = 0;

    bool operator==(const QuizFormQuestionScoreBean&) const = default;
};

} // namespace quiz
