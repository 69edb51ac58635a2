/*
 * Finds a score's band in one pass without sorting: with bounds 0, 10 and 5, a score of 7 gets the
 * 5 band.
 */
#include "quiz/chatresult/QuizChatResultBand.h"

namespace quiz {

const QuizChatResultBean* QuizChatResultBand::Find(const std::vector<QuizChatResultBean>& results, int32_t score) {
    const QuizChatResultBean* band = nullptr;
    for (const QuizChatResultBean& candidate : results) {
        if (candidate.point <= score && (!band || candidate.point > band->point)) band = &candidate;
    }
    // Points into the caller's vector, so it is valid only as long as that vector is unchanged.
    return band;
}

} // namespace quiz
