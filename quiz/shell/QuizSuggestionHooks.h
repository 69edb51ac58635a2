#pragma once

#include <functional>

namespace quiz {

// What the quiz screens tell the robot's suggestion engine, which sits above the quizzes and
// installs these at start-up: whether the last questionnaire was finished, and that the offer
// to resume it must not come again in this run. Before Install both do nothing but log.
class QuizSuggestionHooks {
public:
    struct Hooks {
        std::function<void(bool isFinish)> setSaveLatestQuizFormFinish;
        std::function<void()> stopResumeQuizForm;
    };

    // Again replaces the hooks.
    static void Install(Hooks hooks);
    static void SetSaveLatestQuizFormFinish(bool isFinish);
    static void StopResumeQuizForm();
};

} // namespace quiz
