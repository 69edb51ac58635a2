#pragma once

#include "quiz/formcontent/QuizFormQuestionBean.h"
#include "quiz/formcontent/QuizFormQuestionCellType.h"

#include <functional>
#include <optional>

namespace quiz {

// One item of the question list: a question, or the finish button at the end.
struct QuizFormQuestionCellBean {
    QuizFormQuestionCellBean(QuizFormQuestionCellType type, std::optional<QuizFormQuestionBean> data)
        : Type(type), Data(std::move(data)) {}

    QuizFormQuestionCellType Type;
    // None for the finish item.
    std::optional<QuizFormQuestionBean> Data;
    // Set on the finish item only.
    std::function<void()> FinishButtonCallback;
};

} // namespace quiz
