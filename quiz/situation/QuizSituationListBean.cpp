/*
 * Turns one stored situation document into a bean, taking its id from the document and the rest
 * from fields.
 */
#include "quiz/situation/QuizSituationListBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizSituationListBean::QuizSituationListBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    Uid = document.Id();
    id = read.Int32("id");
    title = read.Text("title");
    // QuizSituationsPod subtracts 1 from this to get a list index, so order 1 is index 0.
    order = read.Int32("order");
    isActive = read.Bool("isActive");
    eventImage = read.Text("eventImage");
}

} // namespace quiz
