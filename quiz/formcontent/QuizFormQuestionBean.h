#pragma once

#include "quiz/formcontent/QuizFormChoiceBean.h"
#include "quiz/formcontent/QuizFormQuestionCellType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {
class DocumentSnapshot;
}

namespace quiz {

// A question of a form ("quizFormCategory/{c}/quizFormList/{f}/quizFormQuestion"). Its order is
// its number: the active questions of a form are 1 to N in display order.
struct QuizFormQuestionBean {
    static constexpr const char* COLLECTION = "quizFormQuestion";

    QuizFormQuestionBean() = default;
    // Every field is required; throws std::invalid_argument otherwise. The document id is not read.
    explicit QuizFormQuestionBean(const platform::backend::DocumentSnapshot& document);

    int32_t id = 0;
    bool isActive = false;
    std::string questionText;
    std::vector<QuizFormChoiceBean> choices;
    int32_t order = 0;
    // Not read: always Question.
    QuizFormQuestionCellType type = QuizFormQuestionCellType::Question;

    bool operator==(const QuizFormQuestionBean&) const = default;
};

} // namespace quiz
