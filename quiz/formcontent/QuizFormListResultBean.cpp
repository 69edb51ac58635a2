/*
 * Reads one result text of a form; a missing or mistyped key throws.
 */
#include "quiz/formcontent/QuizFormListResultBean.h"

#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizFormListResultBean::QuizFormListResultBean(const QuizFieldReader& entry)
    : point(entry.Int32("point")), resultHeader(entry.Text("resultHeader")),
      resultDescription(entry.Text("resultDescription")) {}

} // namespace quiz
