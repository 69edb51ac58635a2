/*
 * Scans all results once and keeps the best candidate so far, returning a pointer into the
 * caller's vector.
 */
#include "quiz/formanswers/QuizFormResultExtension.h"

namespace quiz {

const QuizFormListResultBean* QuizFormResultExtension::FindResult(const std::vector<QuizFormListResultBean>& results,
                                                                  int32_t score) {
    const QuizFormListResultBean* found = nullptr;
    for (const QuizFormListResultBean& result : results) {
        // Points 10, 0, 5 with score 7: 10 is skipped, 0 is taken, then 5 replaces it.
        if (result.point <= score && (!found || result.point > found->point)) found = &result;
    }
    return found;
}

} // namespace quiz
