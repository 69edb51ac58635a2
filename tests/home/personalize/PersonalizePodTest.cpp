// The suggestion state: the cool-downs of "balances/personalizeTime" on the virtual clock, the
// bad-mood counts of the week, the week number and the chat quizzes of another week, and the
// quiz-finish flags.

#include "tests/accounts/AccountsFixture.h"

#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "home/personalize/PersonalizePod.h"
#include "home/state/HomePod.h"
#include "platform/prefs/Preferences.h"
#include "quiz/shell/QuizSuggestionHooks.h"

#include <gtest/gtest.h>

using foundation::DateTimeExtension;
using home::PersonalizePod;

namespace {

class PersonalizePodTest : public accounts::testing::AccountsFixture {
protected:
    PersonalizePod& Personalize() { return foundation::PodProvider::Instance().Get<PersonalizePod>(); }
    // Init, and the frames until the cool-down values are in.
    void InitAndWait() {
        Personalize().Init();
        ASSERT_TRUE(PumpUntil([&] { return Personalize().personalizeTimeBean.has_value(); }));
    }
    void Minutes(double minutes) { runtime.AdvanceMillis(minutes * 60'000); }
    static diary::Diary Entry(const std::string& emote) { return diary::Diary("", "u", {}, emote, "", ""); }
    static std::shared_ptr<quiz::UserQuizChatBean> Save(foundation::DateTime created) {
        return std::make_shared<quiz::UserQuizChatBean>(created, 0, "", "c", false);
    }
    static void StandAt(foundation::DateTime local) {
        foundation::DeviceClock::SetClock(
            foundation::DeviceClock::FixedAt(foundation::DeviceClock::ToUniversal(local)));
    }
};

} // namespace

// The seed's cool-downs: advice 180, reward 360 minutes. Never taken is ready at once; taken 170
// minutes ago waits the 10 left; a new Init cancels that wait and computes again.
TEST_F(PersonalizePodTest, CoolDownsRunFromTheMomentASuggestionWasTaken) {
    SignedInUser();
    const foundation::DateTime now = foundation::DeviceClock::Now();
    foundation::PreferencesExtension::SetDateTime(PersonalizePod::SAVE_PERSONALIZE_OPEN_ADVICE,
                                                  now - std::chrono::minutes(170));
    foundation::PreferencesExtension::SetDateTime(PersonalizePod::SAVE_PERSONALIZE_OPEN_QUIZ_FORM,
                                                  now - std::chrono::minutes(1440));
    // A moment the clock has not reached (set back since): longer than the whole cool-down.
    foundation::PreferencesExtension::SetDateTime(PersonalizePod::SAVE_PERSONALIZE_OPEN_QUIZ_CHAT,
                                                  now + std::chrono::minutes(60));
    InitAndWait();
    PersonalizePod& pod = Personalize();
    EXPECT_TRUE(pod.isCanGoReward) << "never taken";
    EXPECT_TRUE(pod.isCanGoQuizForm) << "exactly the cool-down has passed";
    EXPECT_FALSE(pod.isCanGoAdvice);
    EXPECT_FALSE(pod.isCanGoQuizChat);
    Minutes(9.9);
    runtime.Step();
    EXPECT_FALSE(pod.isCanGoAdvice);
    Minutes(0.2);
    runtime.Step();
    EXPECT_TRUE(pod.isCanGoAdvice);
    Minutes(720);
    runtime.Step();
    EXPECT_FALSE(pod.isCanGoQuizChat) << "720 minutes from a moment an hour ahead";
    Minutes(61);
    runtime.Step();
    EXPECT_TRUE(pod.isCanGoQuizChat);

    // Taken: false, the time written in the one stored form, the full cool-down again.
    pod.OnActiveReward();
    EXPECT_FALSE(pod.isCanGoReward);
    EXPECT_TRUE(DateTimeExtension::ParseStorageText(
        platform::prefs::Preferences::Default().GetString(PersonalizePod::SAVE_PERSONALIZE_OPEN_REWARD)));
    Minutes(300);
    pod.Init();
    runtime.Step();
    EXPECT_FALSE(pod.isCanGoReward) << "cached values, 60 minutes left";
    Minutes(59);
    runtime.Step();
    EXPECT_FALSE(pod.isCanGoReward);
    Minutes(1.5);
    runtime.Step();
    EXPECT_TRUE(pod.isCanGoReward);
}

// A stored time that cannot be read counts as never taken, never as a failure.
TEST_F(PersonalizePodTest, AnUnreadableStoredTimeCountsAsNeverTaken) {
    SignedInUser();
    platform::prefs::Preferences::Default().SetString(PersonalizePod::SAVE_PERSONALIZE_OPEN_ADVICE,
                                                      "12/03/2567 10:00:00");
    InitAndWait();
    EXPECT_TRUE(Personalize().isCanGoAdvice);
}

TEST_F(PersonalizePodTest, BadMoodsCountFromTheNewestEntry) {
    PersonalizePod& pod = Personalize();
    pod.diaryList = {Entry("Sad"), Entry("Angry"), Entry("Happy"), Entry("Sad")};
    EXPECT_EQ(pod.LatestContinuousFeelBad(), 2);
    EXPECT_TRUE(pod.IsFeelBadThisWeek(3, 5));
    EXPECT_TRUE(pod.IsFeelBadThisWeek(4, 2));
    EXPECT_FALSE(pod.IsFeelBadThisWeek(4, 3));
    struct Case {
        const char* second;
        int run;
    };
    for (const Case& c :
         {Case{"Normal", 1}, Case{"Stress", 3}, Case{"Proud", 3}, Case{"sad", 1}, Case{"", 1}}) {
        pod.diaryList = {Entry("Lonely"), Entry(c.second), Entry("Bored")};
        EXPECT_EQ(pod.LatestContinuousFeelBad(), c.run) << c.second;
    }
    pod.diaryList.clear();
    EXPECT_EQ(pod.LatestContinuousFeelBad(), 0);
    EXPECT_FALSE(pod.IsFeelBadThisWeek(1, 1));
}

TEST_F(PersonalizePodTest, WeekOfYearStartsOnTheFirstOfJanuaryThenOnSundays) {
    struct Case {
        int year;
        unsigned month, day;
        int week;
    };
    // 2022 and 2000 begin on a Saturday, 2024 on a Monday; 2000 is a leap year.
    for (const Case& c :
         {Case{2022, 1, 1, 1}, Case{2022, 1, 2, 2}, Case{2000, 12, 31, 54}, Case{2000, 12, 30, 53},
          Case{2024, 1, 6, 1}, Case{2024, 1, 7, 2}, Case{2024, 12, 31, 53}}) {
        EXPECT_EQ(
            PersonalizePod::GetWeekOfYear(DateTimeExtension::MakeDateTime(c.year, c.month, c.day, 23, 59)),
            c.week)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// Chat quizzes of another week count only from Friday to Sunday; the year is part of the week.
TEST_F(PersonalizePodTest, AChatQuizOfAnotherWeekIsOfferedAtTheWeekend) {
    PersonalizePod& pod = Personalize();
    const auto thisWeek = DateTimeExtension::MakeDateTime(2024, 3, 11, 9);
    const auto lastWeek = DateTimeExtension::MakeDateTime(2024, 3, 5, 9);
    const auto sameWeekLastYear = DateTimeExtension::MakeDateTime(2023, 3, 14, 9);
    struct Case {
        foundation::DateTime today;
        std::vector<foundation::DateTime> saves;
        bool offered;
        const char* what;
    };
    const Case cases[] = {
        {DateTimeExtension::MakeDateTime(2024, 3, 14, 12), {lastWeek}, false, "Thursday"},
        {DateTimeExtension::MakeDateTime(2024, 3, 15, 12), {}, false, "Friday, no saves"},
        {DateTimeExtension::MakeDateTime(2024, 3, 15, 12), {thisWeek}, false, "Friday, this week's only"},
        {DateTimeExtension::MakeDateTime(2024, 3, 17, 12),
         {thisWeek, lastWeek},
         true,
         "Sunday, one of last week"},
        {DateTimeExtension::MakeDateTime(2024, 3, 16, 12),
         {sameWeekLastYear},
         true,
         "the same week number a year ago"},
    };
    for (const Case& c : cases) {
        StandAt(c.today);
        pod.userQuizChatList.clear();
        for (auto created : c.saves)
            pod.userQuizChatList.push_back(Save(created));
        EXPECT_EQ(pod.IsPlayQuizThisWeek(), c.offered) << c.what;
    }
}

TEST_F(PersonalizePodTest, AQuizIsUnfinishedOnlyWhenItsFlagSaysFalse) {
    PersonalizePod& pod = Personalize();
    auto& store = platform::prefs::Preferences::Default();
    struct Case {
        const char* stored;
        bool unfinished;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"False", true}, Case{"True", false}, Case{"false", true},
                          Case{"", false}, Case{"maybe", false}}) {
        if (c.stored) {
            store.SetString(PersonalizePod::SAVE_LATEST_QUIZ_TEST_FINISH, c.stored);
        } else {
            store.DeleteKey(PersonalizePod::SAVE_LATEST_QUIZ_TEST_FINISH);
        }
        EXPECT_EQ(pod.IsLastQuizTestNotFinish(), c.unfinished) << (c.stored ? c.stored : "absent");
    }
    // What the quiz screens report reaches the pod through their hooks.
    quiz::QuizSuggestionHooks::SetSaveLatestQuizFormFinish(false);
    quiz::QuizSuggestionHooks::StopResumeQuizForm();
    EXPECT_TRUE(pod.IsLastQuizFormNotFinish());
    EXPECT_FALSE(pod.isCanGoResumeQuizForm);
    quiz::QuizSuggestionHooks::SetSaveLatestQuizTestFinish(true);
    quiz::QuizSuggestionHooks::StopResumeQuizTest();
    EXPECT_FALSE(pod.IsLastQuizTestNotFinish());
    EXPECT_FALSE(pod.isCanGoResumeQuizTest);
}

// Leaving Home for any section withdraws the suggestion.
TEST_F(PersonalizePodTest, LeavingHomeWithdrawsTheSuggestion) {
    PersonalizePod& pod = Personalize();
    auto& homePod = foundation::PodProvider::Instance().Get<home::HomePod>();
    pod.ChangeState(home::PersonalizeState::Reward);
    homePod.ChangeState(home::HomeState::Stats);
    EXPECT_EQ(pod.personalizeState.Value(), home::PersonalizeState::None);
    homePod.ChangeState(home::HomeState::Home);
    EXPECT_EQ(pod.personalizeState.Value(), home::PersonalizeState::None);
}
