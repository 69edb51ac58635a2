#pragma once

namespace quiz {

// How the user leaves the question screen.
enum class QuizFormExitType {
    Back,            // the back button, keeping the answers
    Close,           // the exit button, keeping the answers
    None,            // the form was finished
    ResetBeforeBack, // the back button, discarding the answers
    ResetBeforeQuit, // the exit button, discarding the answers
};

} // namespace quiz
