#pragma once

#include <cstdint>
#include <string>

namespace quiz {

// One answer choice of a chat question: the user's words, the robot's reply and the score.
struct QuizChatChoiceBean {
    std::string choiceText;
    std::string answerText;
    int32_t score = 0;

    bool operator==(const QuizChatChoiceBean&) const = default;
};

} // namespace quiz
