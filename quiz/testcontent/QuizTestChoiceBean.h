#pragma once

#include <cstdint>
#include <string>

namespace quiz {

// One choice of a test question: its text, the points it adds and which pictures its button
// uses (1-based).
struct QuizTestChoiceBean {
    std::string choiceText;
    int32_t score = 0;
    int32_t sizeImage = 1;

    bool operator==(const QuizTestChoiceBean&) const = default;
};

} // namespace quiz
