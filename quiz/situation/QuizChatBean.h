#pragma once

#include "quiz/situation/QuizChatChoiceBean.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// One question the robot asks in a situation ("situationList/{s}/questions"); keeps no id of its
// document.
struct QuizChatBean {
    static constexpr const char* COLLECTION = "questions";

    QuizChatBean() = default;
    // Every field is required; throws std::invalid_argument otherwise.
    explicit QuizChatBean(const platform::backend::DocumentSnapshot& document);

    int32_t id = 0;
    bool isActive = false;
    int32_t order = 0;
    std::string questionText;
    std::vector<QuizChatChoiceBean> choices;

    bool operator==(const QuizChatBean&) const = default;
};

} // namespace quiz
