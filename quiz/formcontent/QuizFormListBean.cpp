/*
 * Fills a form from its document, with uid taken from the document id.
 */
#include "quiz/formcontent/QuizFormListBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizFormListBean::QuizFormListBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    uid = document.Id();
    id = read.Int32("id");
    header = read.Text("header");
    title = read.Text("title");
    description = read.Text("description");
    order = read.Int32("order");
    isActive = read.Bool("isActive");
    // Position matters: sizes 3, 2 cover questions 1 to 3, then 4 and 5.
    questionGroupInGroup = read.Int32List("questionGroupInGroup");
    // Unlike a category's, these results must be present, though the array may be empty.
    for (const QuizFieldReader& entry : read.MapList("results")) results.emplace_back(entry);
}

} // namespace quiz
