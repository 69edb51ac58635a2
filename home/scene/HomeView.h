#pragma once

#include "accounts/record/UserBean.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <memory>

namespace accounts {
class ProfilePanelView;
class SettingsPanelView;
class UserPod;
} // namespace accounts
namespace diary {
class DiaryMoodPanelView;
class StatsPanelView;
}
namespace points {
class HistoryPanelView;
class RewardPanelView;
} // namespace points
namespace quiz {
class QuizPanelView;
}
namespace help {
class AdvicePanelView;
class NewsPanelView;
} // namespace help

namespace home {

class AllTutorialPanelView;
class BottomNavigationPanelView;
class FloatNavigationPanelVIew;
class GreetingView;
class HomePanelView;
class HomePod;
class PersonalizeView;
class RobotView;
class TopNavigationPanelView;
class TutorialsManager;

// The root of "HomeScene". When first enabled it reads, one after another, the point history,
// this month's diaries and the user record, picks the text variant from the robot's gender and
// initialises every panel of the scene in a fixed order; then it reloads the user record and
// keeps the live point balance. A failed read goes to the error sink with that step as its retry
// and, for the reads that gate everything, a way back to the login scene as its cancel.
class HomeView : public platform::runtime::Component {
public:
    // Scene settings: the panels that exist so far.
    platform::runtime::Handle<RobotView> robotView;
    platform::runtime::Handle<diary::DiaryMoodPanelView> diaryMoodPanelView;
    platform::runtime::Handle<accounts::ProfilePanelView> profilePanelView;
    platform::runtime::Handle<accounts::SettingsPanelView> settingPanelView;
    platform::runtime::Handle<points::RewardPanelView> rewardPanelView;
    platform::runtime::Handle<points::HistoryPanelView> historyPanelView;
    platform::runtime::Handle<quiz::QuizPanelView> quizPanelView;
    platform::runtime::Handle<diary::StatsPanelView> statsPanelView;
    platform::runtime::Handle<help::AdvicePanelView> advicePanelView;
    platform::runtime::Handle<help::NewsPanelView> newsPanelView;
    platform::runtime::Handle<HomePanelView> homePanelView;
    platform::runtime::Handle<PersonalizeView> personalizeView;
    platform::runtime::Handle<GreetingView> greetingView;
    platform::runtime::Handle<TopNavigationPanelView> topNavigationPanelView;
    platform::runtime::Handle<BottomNavigationPanelView> bottomNavigationPanelView;
    platform::runtime::Handle<FloatNavigationPanelVIew> floatNavigationPanelView;
    platform::runtime::Handle<AllTutorialPanelView> allTutorialPanelView;
    platform::runtime::Handle<TutorialsManager> tutorialsManager;

    bool IsNewsOpen = false;
    HomePod* homePod = nullptr;
    accounts::UserPod* userPod = nullptr;

    // The steps, each also its own retry.
    void PersonalizeInit();
    void GetDiaryList();
    void Init(const std::shared_ptr<accounts::UserBean>& userBean);
    void GetUserData();
    void GetPoint();

protected:
    void OnEnable() override;

private:
    // The cancel of a gating step: signed out, back to the login scene.
    static void BackToLogin();

    bool started = false;
};

} // namespace home
