#pragma once

#include <string>

namespace quiz {

// The test screens' usage events, with their parameters in the order they are sent: "type",
// "category", "quiz_topic" (always empty), then "status" or "is_finish".
class QuizTestAnalytics {
public:
    static constexpr const char* QUIZ_EVENT = "quiz";
    static constexpr const char* QUIZ_FINISH_EVENT = "quiz_finish";
    static constexpr const char* TYPE = "เรามีทักษะชีวิตพอแล้วหรือยัง";
    static constexpr const char* STATUS_TAKE = "ทำquiz";
    static constexpr const char* STATUS_RESULT = "ดูผลลัพธ์";

    static void LogQuiz(const std::string& category, const std::string& status);
    // "is_finish" is "True" or "False".
    static void LogFinish(const std::string& category, bool isFinish);
};

} // namespace quiz
