#pragma once

#include "foundation/providers/PodProviderComponent.h"

#include <string>

namespace home {

// The robot's suggestion state. For now: the two quiz-finish flags that the quizzes and the
// settings' log-out report through it.
class PersonalizePod : public foundation::PodProviderComponent {
public:
    PersonalizePod() = default;
    void Ping() override {}
    // Where the home root starts the suggestion state, once the point history is in; the
    // suggestions themselves are not built yet.
    void Init() {}

    // "True" or "False" under SAVE_LATEST_QUIZ_FORM_FINISH, left to the store to save. "False" lets
    // the robot offer to resume the last questionnaire.
    void SetSaveLatestQuizFormFinish(bool isFinish);
    // The same under SAVE_LATEST_QUIZ_TEST_FINISH for the last test.
    void SetSaveLatestQuizTestFinish(bool isFinish);

    static constexpr const char* SAVE_LATEST_QUIZ_FORM_FINISH = "SAVE_LATEST_QUIZ_FORM_FINISH";
    static constexpr const char* SAVE_LATEST_QUIZ_TEST_FINISH = "SAVE_LATEST_QUIZ_TEST_FINISH";
    static constexpr const char* TRUE_TEXT = "True";
    static constexpr const char* FALSE_TEXT = "False";

private:
    static void WriteFlag(const std::string& key, bool isFinish);
};

} // namespace home
