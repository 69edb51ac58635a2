/*
 * Converts a user's chat save between its stored document and the record in memory. The document
 * constructor and ToMap must agree on field names and value forms, since what one writes the other
 * has to read back.
 */
#include "quiz/situation/UserQuizChatBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizBeanFields.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

UserQuizChatBean::UserQuizChatBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    UID = document.Id();
    createDate = QuizBeanFields::ReadCreateDate(read);
    currentPoint = read.Int32("currentPoint");
    currentSituation = read.Text("currentSituation");
    situationCategory = read.Text("situationCategory");
    isDone = read.Bool("isDone");
}

// Leaves UID empty, which makes the repository write the record to a new document.
UserQuizChatBean::UserQuizChatBean(foundation::DateTime createDate, int32_t currentPoint, std::string currentSituation,
                                   std::string situationCategory, bool isDone)
    : createDate(createDate), currentPoint(currentPoint), currentSituation(std::move(currentSituation)),
      situationCategory(std::move(situationCategory)), isDone(isDone) {}

// UID is left out because it is the document's name, not a field. Saves are written whole, so a
// field missing here would be missing from the stored document, and reading it back would fail.
platform::backend::ValueMap UserQuizChatBean::ToMap() const {
    // CreateDateValue is the counterpart of ReadCreateDate in the constructor; change the stored
    // form in both together.
    return {{"createDate", QuizBeanFields::CreateDateValue(createDate)},
            {"currentPoint", platform::backend::Value(currentPoint)},
            {"currentSituation", platform::backend::Value(currentSituation)},
            {"isDone", platform::backend::Value(isDone)},
            {"situationCategory", platform::backend::Value(situationCategory)}};
}

} // namespace quiz
