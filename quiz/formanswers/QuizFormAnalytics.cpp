/*
 * Sends the questionnaire's two usage events through the shared AnalyticManager, with the same
 * type, category and topic parameters in both.
 */
#include "quiz/formanswers/QuizFormAnalytics.h"

#include "foundation/analytics/AnalyticManager.h"

namespace quiz {

void QuizFormAnalytics::LogQuiz(const std::string& category, const std::string& quizTopic, const std::string& status) {
    foundation::AnalyticManager::Instance().LogEvent(
        QUIZ_EVENT, {{"type", TYPE}, {"category", category}, {"quiz_topic", quizTopic}, {"status", status}});
}

// The flag is sent as the text "true" or "false", like the other parameters, which are strings
// too.
void QuizFormAnalytics::LogFinish(const std::string& category, const std::string& quizTopic, bool isFinish) {
    foundation::AnalyticManager::Instance().LogEvent(
        QUIZ_FINISH_EVENT,
        {{"type", TYPE}, {"category", category}, {"quiz_topic", quizTopic}, {"is_finish", isFinish ? "true" : "false"}});
}

} // namespace quiz
