/*
 * Forwards what the quiz screens report to callbacks installed from outside, all kept in one
 * shared Hooks object. Each call first tests its own callback and logs a warning if it is empty,
 * since calling an empty std::function would throw.
 */
#include "quiz/shell/QuizSuggestionHooks.h"

#include "platform/runtime/Log.h"

namespace quiz {

namespace {

QuizSuggestionHooks::Hooks& Installed() {
    // Created on first use, so it exists whichever function is called first.
    static QuizSuggestionHooks::Hooks hooks;
    return hooks;
}

void Missing(const char* what) {
    platform::runtime::Log::Warning(std::string("QuizSuggestionHooks: nothing installed to ") + what);
}

} // namespace

// Replaces all four callbacks at once: one left empty in the new set falls back to the warning,
// even if it was set before.
void QuizSuggestionHooks::Install(Hooks hooks) { Installed() = std::move(hooks); }

void QuizSuggestionHooks::SetSaveLatestQuizFormFinish(bool isFinish) {
    if (Installed().setSaveLatestQuizFormFinish) {
        Installed().setSaveLatestQuizFormFinish(isFinish);
    } else {
        Missing("record the last questionnaire's outcome");
    }
}

void QuizSuggestionHooks::StopResumeQuizForm() {
    if (Installed().stopResumeQuizForm) {
        Installed().stopResumeQuizForm();
    } else {
        Missing("stop the resume offer");
    }
}

void QuizSuggestionHooks::SetSaveLatestQuizTestFinish(bool isFinish) {
    if (Installed().setSaveLatestQuizTestFinish) {
        Installed().setSaveLatestQuizTestFinish(isFinish);
    } else {
        Missing("record the last test's outcome");
    }
}

void QuizSuggestionHooks::StopResumeQuizTest() {
    if (Installed().stopResumeQuizTest) {
        Installed().stopResumeQuizTest();
    } else {
        Missing("stop the test's resume offer");
    }
}

} // namespace quiz
