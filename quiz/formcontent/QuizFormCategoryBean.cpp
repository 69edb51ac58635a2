/*
 * Fills a category from its document, with uid from the document id and the rest from the fields;
 * the first bad field throws, so no half-read category results.
 */
#include "quiz/formcontent/QuizFormCategoryBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizFormCategoryBean::QuizFormCategoryBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    uid = document.Id();
    id = read.Int32("id");
    title = read.Text("title");
    description = read.Text("description");
    listCount = read.Int32("listCount");
    resultHeader = read.Text("resultHeader");
    isActive = read.Bool("isActive");
    isShowResultPanel = read.Bool("isShowResultPanel");
    // Absent results leave the list empty, but one bad entry fails the category.
    if (read.Has("results")) {
        for (const QuizFieldReader& entry : read.MapList("results")) results.emplace_back(entry);
    }
    nextQuizCategory = read.OptionalReference("nextQuizCategory");
    // An absent passScore and a stored 0 both end as 0.
    passScore = read.OptionalInt32("passScore").value_or(0);
    nextButtonText = read.OptionalText("nextButtonText");
}

} // namespace quiz
