/*
 * Builds the list of navigation rules for the home scene, gathering panels from the accounts,
 * diary, help, home, points and quiz layers in one place. The caller receives them as
 * IGraphStateRule and needs none of the concrete types.
 */
#include "home/scene/HomeGraphRules.h"

#include "accounts/profile/ProfileGraphRule.h"
#include "accounts/settings/SettingsGraphRule.h"
#include "diary/mood/MoodDiaryGraphRule.h"
#include "diary/stats/StatsGraphRule.h"
#include "help/advice/AdviceEnterGraphRule.h"
#include "help/advice/AdviceGraphRule.h"
#include "help/sos/FillPanelGraphRule.h"
#include "help/sos/SOSGraphRule.h"
#include "home/state/HomeGraphRule.h"
#include "points/catalogue/RewardPanelGraphRule.h"
#include "points/history/HistoryGraphRule.h"
#include "quiz/shell/QuizGraphRule.h"

namespace home {

// Each call makes twelve new rules and hands their ownership to the caller; nothing is kept here.
// They are pushed one by one because a braced list would have to copy its elements, and a
// unique_ptr can only be moved.
std::vector<std::unique_ptr<foundation::IGraphStateRule>> HomeGraphRules::Create() {
    std::vector<std::unique_ptr<foundation::IGraphStateRule>> rules;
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
