#pragma once

#include <string>

namespace quiz {

// The chat quizzes' analytics events: "quiz" on entering the chat or its result, "quiz_finish"
// when the chat is left or finished.
class QuizChatAnalytics {
public:
    static constexpr const char* TYPE = "เจอแบบนี้ทำไง";
    static constexpr const char* STATUS_TAKE = "ทำquiz";
    static constexpr const char* STATUS_RESULT = "ดูผลลัพธ์";

    static void LogQuiz(const std::string& category, const std::string& status);
    static void LogFinish(const std::string& category, bool isFinish);
};

} // namespace quiz
