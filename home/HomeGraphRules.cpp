/*
 * Builds the list of graph rules that spans the home, diary, help, accounts, points and quiz
 * features. Each call constructs a fresh set, and the caller becomes its sole owner through the
 * unique pointers. The rules are only constructed here, not initialised: HomeGraphRule, for one,
 * ignores SetState until its Init has fetched the pod.
 */
#include "home/HomeGraphRules.h"

#include "accounts/ProfileGraphRule.h"
#include "accounts/SettingsGraphRule.h"
#include "diary/MoodDiaryGraphRule.h"
#include "diary/StatsGraphRule.h"
#include "help/AdviceEnterGraphRule.h"
#include "help/AdviceGraphRule.h"
#include "help/FillPanelGraphRule.h"
#include "help/SOSGraphRule.h"
#include "home/HomeGraphRule.h"
#include "points/HistoryGraphRule.h"
#include "points/RewardPanelGraphRule.h"
#include "quiz/QuizGraphRule.h"

namespace home {

std::vector<std::unique_ptr<foundation::IGraphStateRule>> HomeGraphRules::Create() {
    std::vector<std::unique_ptr<foundation::IGraphStateRule>> rules;
    // The temporary unique_ptr to the concrete rule converts to one of the interface type as it is
    // moved into the vector.
    rules.push_back(std::make_unique<HomeGraphRule>());
    rules.push_back(std::make_unique<diary::MoodDiaryGraphRule>());
    rules.push_back(std::make_unique<help::SOSGraphRule>());
    rules.push_back(std::make_unique<accounts::ProfileGraphRule>());
    rules.push_back(std::make_unique<help::FillPanelGraphRule>());
    rules.push_back(std::make_unique<diary::StatsGraphRule>());
    rules.push_back(std::make_unique<accounts::SettingsGraphRule>());
    rules.push_back(std::make_unique<points::RewardPanelGraphRule>());
    rules.push_back(std::make_unique<quiz::QuizGraphRule>());
    rules.push_back(std::make_unique<help::AdviceGraphRule>());
    rules.push_back(std::make_unique<help::AdviceEnterGraphRule>());
    rules.push_back(std::make_unique<points::HistoryGraphRule>());
    return rules;
}

} // namespace home
