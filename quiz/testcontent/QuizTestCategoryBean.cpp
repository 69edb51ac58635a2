/*
 * Turns a stored test document and the entries of its "results" list into plain beans, reading
 * each key through QuizFieldReader.
 */
#include "quiz/testcontent/QuizTestCategoryBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizTestResultBean::QuizTestResultBean(const QuizFieldReader& entry)
    : point(entry.Int32("point")), resultHeader(entry.Text("resultHeader")),
      resultDescription(entry.Text("resultDescription")) {}

QuizTestCategoryBean::QuizTestCategoryBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    // The uid is the document's id, not its "id" field; attempts refer to their test by this uid.
    uid = document.Id();
    id = read.Int32("id");
    title = read.Text("title");
    header = read.Text("header");
    description = read.Text("description");
    isActive = read.Bool("isActive");
    order = read.Int32("order");
    // One entry that lacks a key fails the whole test.
    for (const QuizFieldReader& entry : read.MapList("results")) results.emplace_back(entry);
}

} // namespace quiz
