/*
 * Turns one stored category document into a bean, with each map under "results" becoming one
 * result band.
 */
#include "quiz/situation/QuizSituationCategoryBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizChatResultBean::QuizChatResultBean(const QuizFieldReader& entry)
    : point(entry.Int32("point")), resultHeader(entry.Text("resultHeader")),
      resultDescription(entry.Text("resultDescription")) {}

QuizSituationCategoryBean::QuizSituationCategoryBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    // The id is the document's own, not a field; a save's situationCategory is matched against it,
    // while the number in id plays no part there.
    Uid = document.Id();
    id = read.Int32("id");
    title = read.Text("title");
    BgColor = read.Text("bgColor");
    isActive = read.Bool("isActive");
    order = read.Int32("order");
    for (const QuizFieldReader& entry : read.MapList("results")) results.emplace_back(entry);
}

} // namespace quiz
