#include "quiz/testcontent/QuizTestQuestionBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizTestQuestionBean::QuizTestQuestionBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    id = read.Int32("id");
    isActive = read.Bool("isActive");
    questionText = read.Text("questionText");
    for (const QuizFieldReader& entry : read.MapList("choices")) {
        choices.push_back({entry.Text("choiceText"), entry.Int32("score"), entry.Int32("sizeImage")});
    }
    order = read.Int32("order");
    indexChoiceShowAdvice = read.Int32("indexChoiceShowAdvice");
    adviceDescription = read.Text("adviceDescription");
    adviceHeader = read.Text("adviceHeader");
    adviceTitle = read.Text("adviceTitle");
}

} // namespace quiz
