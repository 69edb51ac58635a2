#include "quiz/situation/UserQuizChatBean.h"

#include "foundation/dates/DeviceClock.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Timestamp.h"
#include "quiz/formcontent/QuizFieldReader.h"

#include <stdexcept>

namespace quiz {

UserQuizChatBean::UserQuizChatBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    UID = document.Id();
    const platform::backend::Value& created = read.Require("createDate");
    if (!created.IsTimestamp()) {
        throw std::invalid_argument(document.Path() + " has a \"createDate\" that is not a timestamp");
    }
    createDate = foundation::DeviceClock::ToLocal(created.AsTimestamp());
    currentPoint = read.Int32("currentPoint");
    currentSituation = read.Text("currentSituation");
    situationCategory = read.Text("situationCategory");
    isDone = read.Bool("isDone");
}

UserQuizChatBean::UserQuizChatBean(foundation::DateTime createDate, int32_t currentPoint, std::string currentSituation,
                                   std::string situationCategory, bool isDone)
    : createDate(createDate), currentPoint(currentPoint), currentSituation(std::move(currentSituation)),
      situationCategory(std::move(situationCategory)), isDone(isDone) {}

platform::backend::ValueMap UserQuizChatBean::ToMap() const {
    return {{"createDate", platform::backend::Value(platform::backend::Timestamp::FromTimePoint(
                               foundation::DeviceClock::ToUniversal(createDate)))},
            {"currentPoint", platform::backend::Value(currentPoint)},
            {"currentSituation", platform::backend::Value(currentSituation)},
            {"isDone", platform::backend::Value(isDone)},
            {"situationCategory", platform::backend::Value(situationCategory)}};
}

} // namespace quiz
