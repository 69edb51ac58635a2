#pragma once

#include <cstdint>
#include <string>

namespace quiz {

// One answer of a question: its text, the points it adds and which button size draws it
// (1-based).
struct QuizFormChoiceBean {
    std::string choiceText;
    int32_t score = 0;
    int32_t sizeImage = 1;

    bool operator==(const QuizFormChoiceBean&) const = default;
};

} // namespace quiz
