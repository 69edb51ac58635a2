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
        personalizePod.SetSaveLatestQuizFormFinish(true);
        personalizePod.SetSaveLatestQuizTestFinish(true);
        foundation::PodProvider::Instance().Get<HomePod>().isGreeting = false;
        ClickBonus::Reset();
    });
    // The run's resume flag comes with the suggestion state; until then the stored flag only.
    quiz::QuizSuggestionHooks::Install(
        {[](bool isFinish) { foundation::PodProvider::Instance().Get<PersonalizePod>().SetSaveLatestQuizFormFinish(isFinish); },
         {}});
}

} // namespace home
