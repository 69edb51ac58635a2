#include "quiz/formcontent/UserQuizFormBean.h"

#include "foundation/dates/DeviceClock.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Timestamp.h"
#include "quiz/formcontent/QuizFieldReader.h"

#include <stdexcept>

namespace quiz {

UserQuizFormBean::UserQuizFormBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    UID = document.Id();
    const platform::backend::Value& created = read.Require("createDate");
    if (!created.IsTimestamp()) {
        throw std::invalid_argument(document.Path() + " has a \"createDate\" that is not a timestamp");
    }
    createDate = foundation::DeviceClock::ToLocal(created.AsTimestamp());
    quizFormCategory = read.Text("quizFormCategory");
    isDone = read.Bool("isDone");
    for (const QuizFieldReader& entry : read.MapList("points")) points.emplace_back(entry);
}

UserQuizFormBean::UserQuizFormBean(foundation::DateTime createDate, std::vector<PointData> points,
                                   std::string quizFormCategory, bool isDone)
    : createDate(createDate), quizFormCategory(std::move(quizFormCategory)), isDone(isDone), points(std::move(points)) {}

platform::backend::ValueMap UserQuizFormBean::ToMap() const {
    platform::backend::ValueArray entries;
    entries.reserve(points.size());
    for (const PointData& entry : points) entries.emplace_back(entry.ToMap());
    return {{"createDate", platform::backend::Value(platform::backend::Timestamp::FromTimePoint(
                               foundation::DeviceClock::ToUniversal(createDate)))},
            {"points", platform::backend::Value(std::move(entries))},
            {"quizFormCategory", platform::backend::Value(quizFormCategory)},
            {"isDone", platform::backend::Value(isDone)}};
}

} // namespace quiz
