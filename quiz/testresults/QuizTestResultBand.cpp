/*
 * Scans the bands once, keeping the best one reached and the lowest as the fallback.
 */
#include "quiz/testresults/QuizTestResultBand.h"

namespace quiz {

const QuizTestResultBean* QuizTestResultBand::Find(const std::vector<QuizTestResultBean>& results, int32_t score) {
    const QuizTestResultBean* reached = nullptr;
    const QuizTestResultBean* lowest = nullptr;
    for (const QuizTestResultBean& band : results) {
        // Bounds 20, 0 and 10 with a total of 15: 0 is taken first, then 10 replaces it.
        if (band.point <= score && (!reached || band.point > reached->point)) reached = &band;
        if (!lowest || band.point < lowest->point) lowest = &band;
    }
    return reached ? reached : lowest;
}

} // namespace quiz
