/*
 * Reads a question document into a bean, with its choices built by the shared QuizBeanFields
 * helper.
 */
#include "quiz/testcontent/QuizTestQuestionBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizBeanFields.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizTestQuestionBean::QuizTestQuestionBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    id = read.Int32("id");
    isActive = read.Bool("isActive");
    questionText = read.Text("questionText");
    // Choices keep no id of their own, so their position in this list is what an answer refers to.
    choices = QuizBeanFields::ScoredChoices<QuizTestChoiceBean>(read);
    order = read.Int32("order");
    indexChoiceShowAdvice = read.Int32("indexChoiceShowAdvice");
    adviceDescription = read.Text("adviceDescription");
    adviceHeader = read.Text("adviceHeader");
    adviceTitle = read.Text("adviceTitle");
}

} // namespace quiz
