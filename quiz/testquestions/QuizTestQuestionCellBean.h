#pragma once

#include "quiz/testanswers/QuizTestQuestionCellType.h"
#include "quiz/testcontent/QuizTestQuestionBean.h"

#include <functional>

namespace quiz {

// One item of the question list: a question, the last one carrying the finish button.
struct QuizTestQuestionCellBean {
    QuizTestQuestionCellBean(QuizTestQuestionCellType type, QuizTestQuestionBean data)
        : Type(type), Data(std::move(data)) {}

    QuizTestQuestionCellType Type;
    QuizTestQuestionBean Data;
    // Set on the FinishedButton item only.
    std::function<void()> FinishButtonCallBack;
};

} // namespace quiz
