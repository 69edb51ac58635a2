#pragma once

#include <functional>

namespace quiz {

// What the quiz screens tell the robot's suggestion engine, which sits above the quizzes and
// installs these at start-up: whether the last questionnaire (and the last test) was finished, and
// that the offer to resume it must not come again in this run. Before Install both do nothing but log.
class QuizSuggestionHooks {
public:
    struct Hooks {
        std::function<void(bool isFinish)> setSaveLatestQuizFormFinish;
        std::function<void()> stopResumeQuizForm;
        std::function<void(bool isFinish)> setSaveLatestQuizTestFinish{};
        std::function<void()> stopResumeQuizTest{};
    };

    // Again replaces the hooks.
    static void Install(Hooks hooks);
    static void SetSaveLatestQuizFormFinish(bool isFinish);
    static void StopResumeQuizForm();
    // The same for the tests.
    static void SetSaveLatestQuizTestFinish(bool isFinish);
    static void StopResumeQuizTest();
};

} // namespace quiz
