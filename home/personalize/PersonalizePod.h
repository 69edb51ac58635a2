#pragma once

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryEmoticonState.h"
#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "home/personalize/PersonalizeState.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "points/award/PersonalizeTimeBean.h"
#include "quiz/situation/UserQuizChatBean.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace diary {
class DiaryRepository;
}
namespace points {
class BalanceRepository;
}
namespace quiz {
class QuizSituationRepository;
}

namespace home {

class HomePod;

// The state behind the robot's suggestions for the whole run: the suggestion offered, the
// cool-downs of the suggestions that have one (minutes from "balances/personalizeTime", counted
// from the moment each was last taken), the flags that allow resuming an unfinished questionnaire
// or test, and the week's diaries and chat-quiz saves the choice is made from.
class PersonalizePod : public foundation::PodProviderComponent {
public:
    static constexpr const char* SAVE_PERSONALIZE_OPEN_ADVICE = "SAVE_PERSONALIZE_OPEN_ADVICE";
    static constexpr const char* SAVE_PERSONALIZE_OPEN_REWARD = "SAVE_PERSONALIZE_OPEN_REWARD";
    static constexpr const char* SAVE_PERSONALIZE_OPEN_QUIZ_CHAT = "SAVE_PERSONALIZE_OPEN_QUIZ_CHAT";
    static constexpr const char* SAVE_PERSONALIZE_OPEN_QUIZ_FORM = "SAVE_PERSONALIZE_OPEN_QUIZ_FORM";
    static constexpr const char* SAVE_LATEST_QUIZ_FORM_FINISH = "SAVE_LATEST_QUIZ_FORM_FINISH";
    static constexpr const char* SAVE_LATEST_QUIZ_TEST_FINISH = "SAVE_LATEST_QUIZ_TEST_FINISH";
    static constexpr const char* TRUE_TEXT = "True";
    static constexpr const char* FALSE_TEXT = "False";

    PersonalizePod();
    ~PersonalizePod() override;
    void Ping() override {}

    // At each start of the home scene: cancels the pending cool-downs and loads them again once
    // the cool-down values are in (the backend's the first time in the run, cached afterwards).
    void Init();
    void ChangeState(PersonalizeState state);

    // This week's entries; as they pass, a copy newest first becomes diaryList.
    platform::rx::Observable<std::vector<diary::Diary>> GetDiaryWeekList();
    // One save per category; as it passes, a copy becomes userQuizChatList.
    platform::rx::Observable<quiz::UserQuizChatSaveList> GetAllUserQuizChatSave();

    // At least allFeelBadCount bad moods in diaryList, or a newest run of continuoslyFeelBadCount.
    bool IsFeelBadThisWeek(int AllFeelBadCount, int ContinuoslyFeelBadCount) const;
    // Bad moods from the newest entry on, up to the first that is not.
    int LatestContinuousFeelBad() const;
    // The member of that exact name; None for any other text.
    static diary::DiaryEmoticonState CheckEmoteType(const std::string& type);

    // Week 1 runs from 1 January to the first Saturday; every later week starts on a Sunday.
    static int GetWeekOfYear(foundation::DateTime date);
    // Today is a Friday, Saturday or Sunday.
    static bool IsDayOfWeekEnd();
    // On a weekend, some save comes from another week than this one (its year included).
    bool IsPlayQuizThisWeek() const;

    bool IsLastQuizFormNotFinish() const;
    bool IsLastQuizTestNotFinish() const;
    // "True" or "False", left to the store to save. "False" lets the robot offer to resume.
    void SetSaveLatestQuizFormFinish(bool isFinish);
    void SetSaveLatestQuizTestFinish(bool isFinish);

    // A suggestion was taken: its cool-down starts now.
    void OnActiveAdvice();
    void OnActiveReward();
    void OnActiveQuizChat();
    void OnActiveQuizForm();
    void OnActiveResumeQuizForm() { isCanGoResumeQuizForm = false; }
    void OnActiveResumeQuizTest() { isCanGoResumeQuizTest = false; }

    platform::rx::ReactiveProperty<PersonalizeState> personalizeState{PersonalizeState::None};
    std::optional<points::PersonalizeTimeBean> personalizeTimeBean;
    std::vector<diary::Diary> diaryList;
    quiz::UserQuizChatSaveList userQuizChatList;

    bool isCanGoAdvice = false;
    bool isCanGoReward = false;
    bool isCanGoQuizChat = false;
    bool isCanGoQuizForm = false;
    bool isCanGoResumeQuizForm = true;
    bool isCanGoResumeQuizTest = true;

private:
    struct CoolDown {
        const char* key;
        int points::PersonalizeTimeBean::*minutes;
        bool PersonalizePod::*flag;
    };
    static const CoolDown COOL_DOWNS[4];

    void LoadCoolDowns();
    void StartCoolDown(const CoolDown& coolDown, double minutes);
    void Take(const CoolDown& coolDown);
    static bool IsNotFinish(const char* key);
    static void WriteFlag(const std::string& key, bool isFinish);

    // Asked for at first use, so a pod made before the backend is connected stays harmless.
    diary::DiaryRepository& Diaries();
    quiz::QuizSituationRepository& ChatSaves();

    HomePod& homePod;
    std::unique_ptr<points::BalanceRepository> balanceRepository;
    platform::rx::CompositeDisposable container;
    platform::rx::Disposable leavingHome;
};

} // namespace home
