/*
 * Connects home state to the accounts and quiz layers through callbacks, so those layers need not
 * include home's pods. Install only registers the callbacks; the pods are looked up when one runs.
 */
#include "home/scene/HomeHooks.h"

#include "accounts/settings/LogOutHooks.h"
#include "foundation/providers/PodProvider.h"
#include "home/robot/ClickBonus.h"
#include "home/state/HomePod.h"
#include "home/personalize/PersonalizePod.h"
#include "quiz/shell/QuizSuggestionHooks.h"

namespace home {

void HomeHooks::Install() {
    accounts::LogOutHooks::Add("home", [] {
        auto& personalizePod = foundation::PodProvider::Instance().Get<PersonalizePod>();
        // Log-out sets both finish flags to true, while the greeting flag and the tap count go
        // back to false and 0.
        personalizePod.SetSaveLatestQuizFormFinish(true);
        personalizePod.SetSaveLatestQuizTestFinish(true);
        foundation::PodProvider::Instance().Get<HomePod>().isGreeting = false;
        ClickBonus::Reset();
    });
    auto personalize = [] { return &foundation::PodProvider::Instance().Get<PersonalizePod>(); };
    // The order is form finished, form resume off, test finished, test resume off; the pairs have
    // matching signatures, so a swap would still compile.
    quiz::QuizSuggestionHooks::Install({[personalize](bool isFinish) { personalize()->SetSaveLatestQuizFormFinish(isFinish); },
                                        [personalize] { personalize()->isCanGoResumeQuizForm = false; },
                                        [personalize](bool isFinish) { personalize()->SetSaveLatestQuizTestFinish(isFinish); },
                                        [personalize] { personalize()->isCanGoResumeQuizTest = false; }});
}

} // namespace home
