#pragma once

#include <cstdint>

namespace quiz {

// One answer of the running score list: the question's number, the chosen choice's position and
// that choice's score.
struct QuizTestQuestionScoreBean {
    int32_t id = 0;
    int32_t choiceID = 0;
    int32_t score = 0;

    bool operator==(const QuizTestQuestionScoreBean&) const = default;
};

} // namespace quiz
