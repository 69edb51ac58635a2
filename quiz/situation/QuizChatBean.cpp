/*
 * Fills a question from a document's fields and its choices from the "choices" list, in the order
 * read. A required field that cannot be read throws, so no half-filled question is left behind.
 */
#include "quiz/situation/QuizChatBean.h"

#include "platform/backend/DocumentSnapshot.h"
#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizChatBean::QuizChatBean(const platform::backend::DocumentSnapshot& document) {
    QuizFieldReader read(document.Fields(), document.Path());
    id = read.Int32("id");
    isActive = read.Bool("isActive");
    order = read.Int32("order");
    questionText = read.Text("questionText");
    for (const QuizFieldReader& entry : read.MapList("choices")) {
        choices.push_back({entry.Text("choiceText"), entry.Text("answerText"), entry.Int32("score")});
    }
}

} // namespace quiz
