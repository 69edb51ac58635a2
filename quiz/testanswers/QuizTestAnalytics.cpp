/*
 * Sends the two quiz usage events through the shared AnalyticManager; callers give only the
 * category and the outcome.
 */
#include "quiz/testanswers/QuizTestAnalytics.h"

#include "foundation/analytics/AnalyticManager.h"

namespace quiz {

void QuizTestAnalytics::LogQuiz(const std::string& category, const std::string& status) {
    foundation::AnalyticManager::Instance().LogEvent(
        QUIZ_EVENT, {{"type", TYPE}, {"category", category}, {"quiz_topic", ""}, {"status", status}});
}

void QuizTestAnalytics::LogFinish(const std::string& category, bool isFinish) {
    // A finished test is sent as the text "True", an unfinished one as "False", not as a boolean.
    foundation::AnalyticManager::Instance().LogEvent(
        QUIZ_FINISH_EVENT,
        {{"type", TYPE}, {"category", category}, {"quiz_topic", ""}, {"is_finish", isFinish ? "True" : "False"}});
}

} // namespace quiz
