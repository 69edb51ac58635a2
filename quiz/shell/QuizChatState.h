#pragma once

namespace quiz {

// The step of the chat quiz.
enum class QuizChatState {
    Default = 0,        // no step: set when a chat starts
    Question = 1,       // the robot asks the current question
    Choice = 2,         // the answer choices are on screen
    ChoiceSelected = 3, // the user has tapped a choice
    AnswerSelected = 4, // the robot replies to the chosen answer
};

} // namespace quiz
