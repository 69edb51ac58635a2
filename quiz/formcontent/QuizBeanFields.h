#pragma once

#include "foundation/dates/DateTime.h"
#include "platform/backend/Value.h"
#include "quiz/formcontent/QuizFieldReader.h"

#include <vector>

namespace quiz {

// The fields the quiz families' beans read and write alike.
namespace QuizBeanFields {

// A save's required "createDate", a timestamp, as local time; throws std::invalid_argument
// otherwise.
foundation::DateTime ReadCreateDate(const QuizFieldReader& read);
// The "createDate" of a save as the store keeps it.
platform::backend::Value CreateDateValue(foundation::DateTime createDate);

// A question's "choices" of text, score and button size, every key required.
template <class Choice> std::vector<Choice> ScoredChoices(const QuizFieldReader& read) {
    std::vector<Choice> choices;
    for (const QuizFieldReader& entry : read.MapList("choices")) {
        choices.push_back({entry.Text("choiceText"), entry.Int32("score"), entry.Int32("sizeImage")});
    }
    return choices;
}

} // namespace QuizBeanFields

} // namespace quiz
