/*
 * Converts a form's save entry from and to its stored map; reading and writing use the same four
 * keys, so a key must change in both.
 */
#include "quiz/formcontent/PointData.h"

#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

namespace {

platform::backend::Value IntArray(const std::vector<int32_t>& numbers) {
    platform::backend::ValueArray array;
    array.reserve(numbers.size());
    for (int32_t number : numbers) array.emplace_back(number);
    return platform::backend::Value(std::move(array));
}

} // namespace

// Only absence gets a default: a choiceIDs or isDone that is present but null still throws.
PointData::PointData(const QuizFieldReader& entry)
    : quizFormList(entry.Text("quizFormList")), points(entry.Int32List("points")),
      choiceIDs(entry.Has("choiceIDs") ? entry.Int32List("choiceIDs") : std::vector<int32_t>{}),
      isDone(entry.OptionalBool("isDone").value_or(true)) {}

// order is left out, so an entry read back starts at 0 whatever it held before.
platform::backend::ValueMap PointData::ToMap() const {
    return {{"quizFormList", platform::backend::Value(quizFormList)},
            {"points", IntArray(points)},
            {"choiceIDs", IntArray(choiceIDs)},
            {"isDone", platform::backend::Value(isDone)}};
}

} // namespace quiz
