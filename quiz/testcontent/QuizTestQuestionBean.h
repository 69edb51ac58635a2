#pragma once

#include "quiz/testcontent/QuizTestChoiceBean.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// A question of a test ("quizTestCategory/{t}/quizTestQuestions"). Its order is its number: the
// active questions of a test are 1 to N in display order. A choice's id is its position.
struct QuizTestQuestionBean {
    static constexpr const char* COLLECTION = "quizTestQuestions";

    QuizTestQuestionBean() = default;
    // Every key is required; throws std::invalid_argument otherwise.
    explicit QuizTestQuestionBean(const platform::backend::DocumentSnapshot& document);

    // An adviceHeader of "" means the question has no advice.
    bool HasAdvice() const { return !adviceHeader.empty(); }

    int32_t id = 0;
    bool isActive = false;
    std::string questionText;
    std::vector<QuizTestChoiceBean> choices;
    int32_t order = 0;
    int32_t indexChoiceShowAdvice = 0;
    std::string adviceDescription;
    std::string adviceHeader;
    std::string adviceTitle;

    bool operator==(const QuizTestQuestionBean&) const = default;
};

} // namespace quiz
