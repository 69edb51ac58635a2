#pragma once

#include "foundation/text/EnumName.h"

namespace home {

// The suggestion the robot offers; the member name is also what the usage events report.
enum class PersonalizeState {
    None = 0,
    Reward = 1,
    Advice = 2,
    QuizForm = 3,
    QuizChat = 4,
    AskForDoMood = 5,
    ResumeQuizForm = 6,
    ResumeQuizTest = 7,
    SOSAndAdvice = 8,
};

inline constexpr foundation::EnumName<PersonalizeState, 9>
    PERSONALIZE_STATE_NAMES({"None", "Reward", "Advice", "QuizForm", "QuizChat", "AskForDoMood",
                             "ResumeQuizForm", "ResumeQuizTest", "SOSAndAdvice"});

} // namespace home
