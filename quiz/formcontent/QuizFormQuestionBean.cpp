/*
 * Fills a question from its document, leaving type at its default.
 */
#include "quiz/formcontent/QuizFormQuestionBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizBeanFields.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizFormQuestionBean::QuizFormQuestionBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    id = read.Int32("id");
    isActive = read.Bool("isActive");
    questionText = read.Text("questionText");
    // ScoredChoices fills each choice by position, so QuizFormChoiceBean must keep its members in
    // the order text, score, size.
    choices = QuizBeanFields::ScoredChoices<QuizFormChoiceBean>(read);
    order = read.Int32("order");
}

} // namespace quiz
