#pragma once

namespace home {

// Hands the accounts layer below what the home screen forgets at log-out: the greeting, the tap
// counter and the quiz-finish flags; and takes in what the quizzes report to the suggestion state.
// Call once at start-up (again is harmless).
class HomeHooks {
public:
    static void Install();
};

} // namespace home
