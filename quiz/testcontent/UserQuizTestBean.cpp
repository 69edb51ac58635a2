/*
 * Converts an attempt between its stored document and the bean the screens share. The reading
 * constructor and ToMap use the same keys and the same pair of date helpers, so a key changed in
 * one must be changed in the other.
 */
#include "quiz/testcontent/UserQuizTestBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizBeanFields.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

using platform::backend::Value;

UserQuizTestBean::UserQuizTestBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    UID = document.Id();
    createDate = QuizBeanFields::ReadCreateDate(read);
    // The key is "points" although the member is point.
    point = read.Int32("points");
    quizTestCategory = read.Text("quizTestCategory");
    isDone = read.Bool("isDone");
    // A document without this key gives an empty list, which the test list treats as no answers
    // kept.
    if (read.Has("choiceIDs")) choiceIDs = read.Int32List("choiceIDs");
}

// UID stays empty, which makes the repository write the attempt to a new document.
UserQuizTestBean::UserQuizTestBean(foundation::DateTime createDate, int32_t point, std::string quizTestCategory,
                                   bool isDone, std::vector<int32_t> choiceIDs)
    : createDate(createDate), point(point), quizTestCategory(std::move(quizTestCategory)), isDone(isDone),
      choiceIDs(std::move(choiceIDs)) {}

// UID is left out because it is the document's own id. Open questions are written as -1, so
// positions in the array still match the questions.
platform::backend::ValueMap UserQuizTestBean::ToMap() const {
    platform::backend::ValueArray choices;
    choices.reserve(choiceIDs.size());
    for (int32_t choice : choiceIDs) choices.emplace_back(choice);
    return {{"createDate", QuizBeanFields::CreateDateValue(createDate)},
            {"points", Value(point)},
            {"quizTestCategory", Value(quizTestCategory)},
            {"isDone", Value(isDone)},
            {"choiceIDs", Value(std::move(choices))}};
}

} // namespace quiz
