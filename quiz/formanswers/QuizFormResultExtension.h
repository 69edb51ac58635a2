#pragma once

#include "quiz/formcontent/QuizFormListResultBean.h"

#include <cstdint>
#include <vector>

namespace quiz {

// Which result text a form's score earns.
class QuizFormResultExtension {
public:
    // The result with the highest "point" at or below the score (the first of equal ones), found
    // by the bounds whatever order the results are stored in; null when the score is below them all.
    static const QuizFormListResultBean* FindResult(const std::vector<QuizFormListResultBean>& results, int32_t score);
};

} // namespace quiz
