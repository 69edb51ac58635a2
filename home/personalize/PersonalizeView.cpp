/*
 * Offers one robot suggestion each time the home section comes to rest. Init watches the home
 * state together with the pending action; a pair with nothing pending drops the check still
 * running and, on Home, starts a new one. The check reads the diaries, then the chat-quiz saves,
 * then the first-login answer, in that order, because Choose judges by the lists the first two
 * reads leave in the pod. The chosen state is handed to the pod, and two of the suggestions also
 * record the login.
 */
#include "home/personalize/PersonalizeView.h"

#include "accounts/record/UserPod.h"
#include "diary/badmood/DiaryEmailPod.h"
#include "foundation/connection/RemoteConfigService.h"
#include "foundation/providers/PodProvider.h"
#include "home/personalize/PersonalizeBaseView.h"
#include "home/personalize/PersonalizePod.h"
#include "home/state/HomePod.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Combinators.h"
#include "platform/rx/ErrorLog.h"

#include <charconv>
#include <utility>

namespace home {

namespace rx = platform::rx;

void PersonalizeView::OnEnable() {
    TakePods();
}

// Runs from both OnEnable and Init, so whichever comes first fills the pointers. The four are set
// together, which lets homePod alone tell whether the work is done.
void PersonalizeView::TakePods() {
    if (homePod) {
        return;
    }
    homePod = &foundation::PodProvider::Instance().Get<HomePod>();
    userPod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    diaryEmailPod = &foundation::PodProvider::Instance().Get<diary::DiaryEmailPod>();
    personalizePod = &foundation::PodProvider::Instance().Get<PersonalizePod>();
}

void PersonalizeView::Init(RobotView& robotView) {
    TakePods();
    // The slots themselves are tied to this component, so the subscriptions put into them later
    // need no AddTo of their own.
    changeState.AsDisposable().AddTo(*this);
    saveLogin.AsDisposable().AddTo(*this);
    for (PersonalizeBaseView* prompt :
         {botAskGoToRewardView.Get(), botAskGoToAdviceView.Get(), botAskGoToQuizFormView.Get(),
          botAskGoToQuizChatView.Get(), botAskForDoMoodView.Get(), botAskGoResumeQuizFormView.Get(),
          botAskGoResumeQuizTestView.Get(), botAskGoToSOSAndAdviceView.Get()}) {
        if (prompt) {
            prompt->Init(robotView);
        }
    }
    // Skip(1) drops the first combined pair, so checking begins with the second one.
    rx::CombineLatest(homePod->homeState.AsObservable(), homePod->homeActionState.AsObservable(),
                      [](HomeState state, HomeActionState action) {
                          return std::pair<HomeState, HomeActionState>(state, action);
                      })
        .Skip(1)
        .Subscribe([this](const std::pair<HomeState, HomeActionState>& pair) {
            // A pair with an action pending changes nothing here: it starts no check, and a check
            // already under way goes on.
            if (pair.second != HomeActionState::None) {
                return;
            }
            // The old check is dropped before the state is looked at, so coming to rest in another
            // section, such as Stats, also ends a check begun on Home.
            changeState.Set(rx::Disposable());
            if (pair.first == HomeState::Home) {
                CheckPersonalize();
            }
        })
        .AddTo(*this);
}

void PersonalizeView::CheckPersonalize() {
    PersonalizePod* pod = personalizePod;
    accounts::UserPod* user = userPod;
    // The steps ignore the lists passed to them since the pod has already kept its own copies.
    // Setting the slot also replaces an earlier check, so two checks do not compete to set the
    // state.
    changeState.Set(
        pod->GetDiaryWeekList()
            .ContinueWith([pod](const std::vector<diary::Diary>&) { return pod->GetAllUserQuizChatSave(); })
            .ContinueWith([user](const quiz::UserQuizChatSaveList&) { return user->IsLoginFirstOfDay(); })
            .Subscribe(
                [this](bool isLoginFirstOfDay) {
                    // When nothing qualifies, the pod keeps the state it has; it is not reset to
                    // None.
                    if (std::optional<PersonalizeState> chosen = Choose(isLoginFirstOfDay)) {
                        personalizePod->ChangeState(*chosen);
                        if (*chosen == PersonalizeState::AskForDoMood ||
                            *chosen == PersonalizeState::SOSAndAdvice) {
                            SaveLogin();
                        }
                    }
                },
                [](std::exception_ptr error) {
                    // A failed read only means no suggestion this time.
                    platform::runtime::Log::Warning("Suggestions: the check ended: " +
                                                    rx::ErrorMessage(error));
                }));
}

// The whole text must be one 32-bit integer: "120" gives 120 and "-5" gives -5, while "12a" stops
// before the end, " 12" starts with a space and "3000000000" does not fit, so those three give
// nullopt.
std::optional<int32_t> PersonalizeView::RewardThreshold(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// The order of the tests is the priority. A row whose cool-down is still running does not end the
// search; the rows below it get their turn.
std::optional<PersonalizeState> PersonalizeView::Choose(bool isLoginFirstOfDay) {
    PersonalizePod& pod = *personalizePod;
    // A threshold that is missing or unreadable offers the reward to nobody, rather than to all.
    const std::string thresholdText = foundation::RemoteConfigService().GetString(POINT_BOT_ASK_REWARD);
    const std::optional<int32_t> threshold = RewardThreshold(thresholdText);
    if (!threshold) {
        platform::runtime::Log::Warning(std::string("Suggestions: ") + POINT_BOT_ASK_REWARD + " is \"" +
                                        thresholdText + "\"; no reward suggestion");
    }
    const std::shared_ptr<accounts::UserBean> user = userPod->userBean;
    // The threshold itself is enough: at 100, a user with 100 points qualifies and one with 99
    // falls through, as does a missing user record.
    if (threshold && user && user->point >= *threshold && pod.isCanGoReward) {
        return PersonalizeState::Reward;
    }
    if (isLoginFirstOfDay) {
        return PersonalizeState::AskForDoMood;
    }
    if (diaryEmailPod->CheckShouldSendEmail()) {
        return PersonalizeState::SOSAndAdvice;
    }
    // Ten bad moods in the week, or the newest five in a row, are enough here.
    if (pod.IsFeelBadThisWeek(10, 5) && pod.isCanGoAdvice) {
        return PersonalizeState::Advice;
    }
    // Whatever passes 20 or 10 also passes the 10 or 5 above, so this row is reached only while
    // Advice is cooling down. With 22 bad moods, Advice goes first and the form follows if Advice
    // was taken recently.
    if (pod.IsFeelBadThisWeek(20, 10) && pod.isCanGoQuizForm) {
        return PersonalizeState::QuizForm;
    }
    if (pod.IsPlayQuizThisWeek() && pod.isCanGoQuizChat) {
        return PersonalizeState::QuizChat;
    }
    if (pod.IsLastQuizFormNotFinish() && pod.isCanGoResumeQuizForm) {
        return PersonalizeState::ResumeQuizForm;
    }
    if (pod.IsLastQuizTestNotFinish() && pod.isCanGoResumeQuizTest) {
        return PersonalizeState::ResumeQuizTest;
    }
    return std::nullopt;
}

// Uses a slot of its own, so a later resting pair that clears changeState does not cut the
// recording short. A failure is logged and the suggestion stays.
void PersonalizeView::SaveLogin() {
    saveLogin.Set(userPod->SaveLogin().Subscribe([](rx::Unit) {},
                                                 [](std::exception_ptr error) {
                                                     platform::runtime::Log::Warning(
                                                         "Suggestions: the login was not recorded: " +
                                                         rx::ErrorMessage(error));
                                                 }));
}

} // namespace home
