#pragma once

#include "quiz/testcontent/QuizTestResultBean.h"

#include <cstdint>
#include <vector>

namespace quiz {

// The result band a total reaches: the band with the highest lowest-score at or below it,
// whatever order the bands are stored in (equal bounds: the first stored). A total below every
// band takes the lowest band; no bands at all gives null.
class QuizTestResultBand {
public:
    static const QuizTestResultBean* Find(const std::vector<QuizTestResultBean>& results, int32_t score);
};

} // namespace quiz
