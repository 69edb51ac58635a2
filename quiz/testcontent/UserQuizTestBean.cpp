#include "quiz/testcontent/UserQuizTestBean.h"

#include "foundation/dates/DeviceClock.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Timestamp.h"
#include "quiz/formcontent/QuizFieldReader.h"

#include <stdexcept>

namespace quiz {

using platform::backend::Value;

UserQuizTestBean::UserQuizTestBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    UID = document.Id();
    const Value& created = read.Require("createDate");
    if (!created.IsTimestamp()) {
        throw std::invalid_argument(document.Path() + " has a \"createDate\" that is not a timestamp");
    }
    createDate = foundation::DeviceClock::ToLocal(created.AsTimestamp());
    point = read.Int32("points");
    quizTestCategory = read.Text("quizTestCategory");
    isDone = read.Bool("isDone");
    if (read.Has("choiceIDs")) choiceIDs = read.Int32List("choiceIDs");
}

UserQuizTestBean::UserQuizTestBean(foundation::DateTime createDate, int32_t point, std::string quizTestCategory,
                                   bool isDone, std::vector<int32_t> choiceIDs)
    : createDate(createDate), point(point), quizTestCategory(std::move(quizTestCategory)), isDone(isDone),
      choiceIDs(std::move(choiceIDs)) {}

platform::backend::ValueMap UserQuizTestBean::ToMap() const {
    platform::backend::ValueArray choices;
    choices.reserve(choiceIDs.size());
    for (int32_t choice : choiceIDs) choices.emplace_back(choice);
    return {{"createDate", Value(platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(createDate)))},
            {"points", Value(point)},
            {"quizTestCategory", Value(quizTestCategory)},
            {"isDone", Value(isDone)},
            {"choiceIDs", Value(std::move(choices))}};
}

} // namespace quiz
