#pragma once

namespace quiz {

// How the question screen is left when it writes the attempt.
enum class QuizTestExitType {
    Back = 0,            // to the test list, keeping the answers
    Close = 1,           // to the quiz topics, keeping the answers
    None = 2,            // stays (the finish)
    ResetBeforeBack = 3, // to the test list, discarding the answers
    ResetBeforeQuit = 4, // to the quiz topics, discarding the answers
};

} // namespace quiz
