/*
 * Sends the chat quiz's events through the analytics manager, under the event names it shares with
 * the form quiz.
 */
#include "quiz/chat/QuizChatAnalytics.h"

#include "foundation/analytics/AnalyticManager.h"
#include "quiz/formanswers/QuizFormAnalytics.h"

namespace quiz {

void QuizChatAnalytics::LogQuiz(const std::string& category, const std::string& status) {
    foundation::AnalyticManager::Instance().LogEvent(
        QuizFormAnalytics::QUIZ_EVENT, {{"type", TYPE}, {"category", category}, {"quiz_topic", ""}, {"status", status}});
}

// The flag goes out as the text "true" or "false", like the other parameters, which are all
// strings.
void QuizChatAnalytics::LogFinish(const std::string& category, bool isFinish) {
    foundation::AnalyticManager::Instance().LogEvent(
        QuizFormAnalytics::QUIZ_FINISH_EVENT,
        {{"type", TYPE}, {"category", category}, {"quiz_topic", ""}, {"is_finish", isFinish ? "true" : "false"}});
}

} // namespace quiz
