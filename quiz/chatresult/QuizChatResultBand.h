#pragma once

#include "quiz/situation/QuizChatResultBean.h"

#include <cstdint>
#include <vector>

namespace quiz {

// The band a score reaches: the one with the highest lower bound at or below the score, however
// the bands are stored (the first stored of equal bounds); null below every band or without any.
class QuizChatResultBand {
public:
    static const QuizChatResultBean* Find(const std::vector<QuizChatResultBean>& results, int32_t score);
};

} // namespace quiz
