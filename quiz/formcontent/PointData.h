#pragma once

#include "platform/backend/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quiz {

class QuizFieldReader;

// One form's entry in a category save: the sum of each question group, the chosen answer of each
// question (-1 unanswered; empty when the answers were discarded) and whether the form was
// finished.
struct PointData {
    PointData() = default;
    // "choiceIDs" absent reads as empty, "isDone" absent as finished.
    explicit PointData(const QuizFieldReader& entry);
    PointData(std::vector<int32_t> points, std::string quizFormList, std::vector<int32_t> choiceIDs, bool isDone)
        : quizFormList(std::move(quizFormList)), points(std::move(points)), choiceIDs(std::move(choiceIDs)),
          isDone(isDone) {}

    // The written map: exactly "quizFormList", "points", "choiceIDs" and "isDone".
    platform::backend::ValueMap ToMap() const;

    std::string quizFormList;
    std::vector<int32_t> points;
    std::vector<int32_t> choiceIDs;
    bool isDone = true;
    // The form's order, filled by the category result to sort the entries; never stored.
    int32_t order = 0;

    bool operator==(const PointData&) const = default;
};

} // namespace quiz
