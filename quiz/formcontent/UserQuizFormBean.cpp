/*
 * Converts a save between its backend document and the record in memory. The two directions must
 * agree on field names and value forms, so a field added to one belongs in the other as well.
 */
#include "quiz/formcontent/UserQuizFormBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizBeanFields.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

UserQuizFormBean::UserQuizFormBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    UID = document.Id();
    createDate = QuizBeanFields::ReadCreateDate(read);
    quizFormCategory = read.Text("quizFormCategory");
    isDone = read.Bool("isDone");
    // Entries are appended in the array's order, which ToMap writes back unchanged.
    for (const QuizFieldReader& entry : read.MapList("points")) points.emplace_back(entry);
}

UserQuizFormBean::UserQuizFormBean(foundation::DateTime createDate, std::vector<PointData> points,
                                   std::string quizFormCategory, bool isDone)
    : createDate(createDate), quizFormCategory(std::move(quizFormCategory)), isDone(isDone), points(std::move(points)) {}

// UID is left out of the map because it is the document's own id, and the reading constructor
// takes it from there.
platform::backend::ValueMap UserQuizFormBean::ToMap() const {
    platform::backend::ValueArray entries;
    entries.reserve(points.size());
    for (const PointData& entry : points) entries.emplace_back(entry.ToMap());
    return {{"createDate", QuizBeanFields::CreateDateValue(createDate)},
            {"points", platform::backend::Value(std::move(entries))},
            {"quizFormCategory", platform::backend::Value(quizFormCategory)},
            {"isDone", platform::backend::Value(isDone)}};
}

} // namespace quiz
