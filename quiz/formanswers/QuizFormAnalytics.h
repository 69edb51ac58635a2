#pragma once

#include <string>

namespace quiz {

// The questionnaire screens' usage events, with their parameters in the order they are sent:
// "type", "category", "quiz_topic", then "status" or "is_finish".
class QuizFormAnalytics {
public:
    static constexpr const char* QUIZ_EVENT = "quiz";
    static constexpr const char* QUIZ_FINISH_EVENT = "quiz_finish";
    static constexpr const char* TYPE = "มาสำรวจตัวเองกัน";
    static constexpr const char* STATUS_TAKE = "ทำquiz";
    static constexpr const char* STATUS_RESULT = "ดูผลลัพธ์";

    // "quiz" with a status: a form started, or a result viewed.
    static void LogQuiz(const std::string& category, const std::string& quizTopic, const std::string& status);
    // "quiz_finish": a form finished ("true") or left ("false").
    static void LogFinish(const std::string& category, const std::string& quizTopic, bool isFinish);
};

} // namespace quiz
