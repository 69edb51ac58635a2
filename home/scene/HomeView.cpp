/*
 * Starts the home scene through a chain of asynchronous steps, each begun by the success of the
 * one before: PersonalizeInit, GetDiaryList, then Init, which ends by launching GetUserData and
 * GetPoint. Results go into shared pods, and from there or through direct Init calls they reach
 * the panels. The chain stops at a failed read until the user retries it or goes back to the login
 * scene. The two late reads run after the panels are ready and hold nothing back but the
 * tutorials, which wait for the reloaded user record.
 */
#include "home/scene/HomeView.h"

#include "accounts/profile/ProfilePanelView.h"
#include "accounts/record/UserPod.h"
#include "accounts/settings/SettingsPanelView.h"
#include "diary/badmood/DiaryEmailPod.h"
#include "diary/screen/DiaryMoodPanelView.h"
#include "diary/stats/StatsPanelView.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/AppScenes.h"
#include "help/advice/AdvicePanelView.h"
#include "help/news/NewsPanelView.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "home/navbar/FloatNavigationPanelVIew.h"
#include "home/navbar/TopNavigationPanelView.h"
#include "home/panel/GreetingView.h"
#include "home/panel/HomePanelView.h"
#include "home/personalize/PersonalizeView.h"
#include "home/robot/RobotPod.h"
#include "home/robot/RobotSkeletonPod.h"
#include "home/robot/RobotView.h"
#include "home/personalize/PersonalizePod.h"
#include "home/state/HomePod.h"
#include "home/tutorial/AllTutorialPanelView.h"
#include "home/tutorial/TutorialsManager.h"
#include "points/catalogue/RewardPanelView.h"
#include "points/history/HistoryPanelView.h"
#include "points/pointhistory/HistoryPointPod.h"
#include "quiz/shell/QuizPanelView.h"

namespace home {

using foundation::PodProvider;
using platform::runtime::Handle;

namespace {
// Runs action on the view while it lives.
template <class Action> std::function<void()> While(HomeView* view, Action action) {
    // A retry is handed to the error sink and may be called long after this step, perhaps when the
    // scene has gone. The handle then tests false and the action is dropped, where a raw pointer
    // would dangle.
    Handle<HomeView> self(view);
    return [self, action] {
        if (self) {
            action(*self.Get());
        }
    };
}
} // namespace

// The flag makes this a one-time start: disabling and enabling the object again returns at once,
// so no second set of reads or subscriptions is made. Both pod pointers are set before the first
// step because the later steps use them without a check.
void HomeView::OnEnable() {
    if (started) {
        return;
    }
    started = true;
    homePod = &PodProvider::Instance().Get<HomePod>();
    userPod = &PodProvider::Instance().Get<accounts::UserPod>();
    homePod->ChangeState(HomeState::Home);
    PersonalizeInit();
}

// The history list itself is ignored here; its arrival is what counts, since PersonalizePod is
// initialised only after that read has succeeded. The lambdas capture the raw view, which is why
// the subscription is bound to it with AddTo.
void HomeView::PersonalizeInit() {
    PodProvider::Instance()
        .Get<points::HistoryPointPod>()
        .GetAllHistoryPointList()
        .Subscribe(
            [this](const std::vector<points::HistoryPointBean>&) {
                PodProvider::Instance().Get<PersonalizePod>().Init();
                GetDiaryList();
            },
            [this](std::exception_ptr error) {
                foundation::ErrorFactory::Instance().CheckErrorString(
                    error, While(this, [](HomeView& view) { view.PersonalizeInit(); }), BackToLogin);
            })
        .AddTo(*this);
}

// Two reads in a row that share one failure handler. If the diaries arrive but the user record
// fails, the retry calls this method again and so reads both once more.
void HomeView::GetDiaryList() {
    auto fail = [this](std::exception_ptr error) {
        foundation::ErrorFactory::Instance().CheckErrorString(
            error, While(this, [](HomeView& view) { view.GetDiaryList(); }), BackToLogin);
    };
    userPod->GetDiaryListThisMonth()
        .Subscribe(
            [this, fail](platform::rx::Unit) {
                userPod->GetUserData(false)
                    .Subscribe(
                        [this](const std::shared_ptr<accounts::UserBean>& user) {
                            const bool male = user && user->botGender == foundation::BotGender::Male;
                            // The variant is switched before Init, so that texts looked up while
                            // the panels initialise come out in the chosen one.
                            foundation::LocalizeManager::ChangeLocalizeLanguage(
                                male ? foundation::LocalizeLanguageState::Male : foundation::LocalizeLanguageState::Female);
                            Init(user);
                        },
                        fail)
                    .AddTo(*this);
            },
            fail)
        .AddTo(*this);
}

// The robot comes first because the mood panel, the personalisation and the greeting are given a
// reference to it; without a robot those three are skipped as well. Every other panel depends only
// on its own handle, so a scene may leave some unset.
void HomeView::Init(const std::shared_ptr<accounts::UserBean>& userBean) {
    const foundation::BotGender gender = userBean ? userBean->botGender : foundation::BotGender::Male;
    if (robotView) {
        robotView->Init();
        if (RobotSkeletonPod* skeleton = robotView->SkeletonPod()) {
            skeleton->ChangeRobotGender(gender);
        }
        RobotPod& robotPod = PodProvider::Instance().Get<RobotPod>();
        // The pod outlives the scene: at a second start it may still hold Open, and the new
        // robot, hidden from its first frame, would never be shown.
        robotPod.ChangeRobotCurrentPanelState(RobotPanelState::Close);
        robotPod.ChangeRobotCurrentPanelState(RobotPanelState::Open);
        // Each time the state becomes Home, the robot returns to its idle animation. The handle is
        // tested again inside, since the callback can run long after the check around this block.
        homePod->homeState.AsObservable()
            .Subscribe([this](HomeState state) {
                if (state == HomeState::Home && robotView) {
                    robotView->PlayAnimation(RobotAnimationType::Idle1, true);
                }
            })
            .AddTo(*this);
    }
    if (topNavigationPanelView) {
        topNavigationPanelView->Init();
    }
    if (bottomNavigationPanelView) {
        bottomNavigationPanelView->Init();
    }
    if (floatNavigationPanelView) {
        floatNavigationPanelView->Init();
    }
    if (homePanelView) {
        homePanelView->Init(*homePod);
    }
    if (diaryMoodPanelView && robotView) {
        diaryMoodPanelView->Init(*robotView.Get());
    }
    if (personalizeView && robotView) {
        personalizeView->Init(*robotView.Get());
    }
    if (greetingView && robotView) {
        greetingView->Init(*homePod, *robotView.Get());
    }
    if (profilePanelView) {
        profilePanelView->Init();
    }
    if (statsPanelView) {
        statsPanelView->Init();
    }
    if (settingPanelView) {
        settingPanelView->Init();
    }
    if (rewardPanelView) {
        rewardPanelView->Init();
    }
    if (quizPanelView) {
        quizPanelView->Init();
    }
    if (advicePanelView) {
        advicePanelView->Init();
    }
    if (historyPanelView) {
        historyPanelView->Init();
    }
    if (newsPanelView) {
        newsPanelView->Init();
    }
    if (allTutorialPanelView) {
        allTutorialPanelView->Init();
    }
    // Started only now, so that the values these reads deliver meet initialised panels. Neither
    // call waits for the other.
    GetUserData();
    GetPoint();
    PodProvider::Instance().Get<diary::DiaryEmailPod>().Init();
    // The flag is set even when there is no news panel, so the popup opens at most once per view
    // through this path. It is a plain member: a newly built home scene starts with it false and
    // opens the news again.
    if (!IsNewsOpen && newsPanelView) {
        newsPanelView->OpenNewsPanel();
    }
    IsNewsOpen = true;
}

// No cancel is passed on failure, unlike in the gating steps, because the screen already works
// with the record read earlier. The gender is applied again in case the reloaded record differs
// from it.
void HomeView::GetUserData() {
    userPod->GetUserData(true)
        .Subscribe(
            [this](const std::shared_ptr<accounts::UserBean>& user) {
                if (user && robotView) {
                    if (RobotSkeletonPod* skeleton = robotView->SkeletonPod()) {
                        skeleton->ChangeRobotGender(user->botGender);
                    }
                }
                // Outside the check on the user, so the tutorials start after any successful read,
                // even one that delivers no record. After a failed read they wait for a retry that
                // succeeds.
                if (tutorialsManager) {
                    tutorialsManager->Init();
                }
            },
            [this](std::exception_ptr error) {
                foundation::ErrorFactory::Instance().CheckErrorString(error,
                                                                      While(this, [](HomeView& view) { view.GetUserData(); }));
            })
        .AddTo(*this);
}

// Each balance that arrives is written to the pod's PointListerner value, so it is shared through
// the pod and not kept in this view.
void HomeView::GetPoint() {
    userPod->GetPointListener()
        .Subscribe([this](int32_t point) { userPod->PointListerner.SetValue(point); },
                   [this](std::exception_ptr error) {
                       foundation::ErrorFactory::Instance().CheckErrorString(
                           error, While(this, [](HomeView& view) { view.GetPoint(); }));
                   })
        .AddTo(*this);
}

// Static, and it fetches the pod itself, so it can be passed as a plain function and needs no
// living view, hence no While around it. The sign-out comes before the scene change.
void HomeView::BackToLogin() {
    PodProvider::Instance().Get<accounts::UserPod>().LogOut();
    foundation::SceneLoaderWithSplash::Instance().StartLoadScene(foundation::AppScenes::LOGIN_SCENE);
}

} // namespace home
