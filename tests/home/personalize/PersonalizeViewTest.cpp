// The suggestion choice: the fixed order as a table of conditions with the one suggestion each
// yields, the reward threshold read from the remote configuration, and the check that runs when
// the home section comes to rest.

#include "tests/home/HomeSceneFixture.h"

#include "diary/badmood/DiaryEmailPod.h"
#include "foundation/connection/RemoteConfigService.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "home/personalize/PersonalizePod.h"
#include "home/personalize/PersonalizeView.h"
#include "home/state/HomePod.h"
#include "platform/prefs/Preferences.h"

#include <fstream>
#include <functional>

namespace {

using foundation::DateTimeExtension;
using home::PersonalizePod;
using home::PersonalizeState;

// Tests act on the pods and the view directly. The pods come from the one provider instance, so
// what a case writes into them stays for the next case until Reset() clears it.
class PersonalizeViewTest : public HomeSceneFixture {
protected:
    PersonalizePod& Personalize() { return foundation::PodProvider::Instance().Get<PersonalizePod>(); }
    diary::DiaryEmailPod& Watch() { return foundation::PodProvider::Instance().Get<diary::DiaryEmailPod>(); }
    home::HomePod& Home() { return foundation::PodProvider::Instance().Get<home::HomePod>(); }
    home::PersonalizeView& View() {
        return *runtime.Scenes().FindObjectsOfType<home::PersonalizeView>().front();
    }
    // Replaces the whole override file, then waits for the fetch, so the new value is in place
    // before the next Choose(). The stream is a temporary: it is flushed and closed at the end of
    // its statement, before the fetch starts.
    void Threshold(const std::string& json) {
        std::ofstream(folder / "backend" / "remote_config_override.json") << json;
        foundation::RemoteConfigService().FetchDataAsync().Wait();
    }
    // The pod as a new run finds it, nothing holding.
    void Reset() {
        PersonalizePod& pod = Personalize();
        pod.diaryList.clear();
        pod.userQuizChatList.clear();
        // The cool-down flags start shut, so a row has to open the one it needs. The resume flags
        // start open, so those two suggestions are held back only by the saves deleted below.
        pod.isCanGoAdvice = pod.isCanGoReward = pod.isCanGoQuizChat = pod.isCanGoQuizForm = false;
        pod.isCanGoResumeQuizForm = pod.isCanGoResumeQuizTest = true;
        // Deleting the key is not the same as saving false: a saved false means a questionnaire
        // was left unfinished, while no key means there is nothing to resume.
        platform::prefs::Preferences::Default().DeleteKey(PersonalizePod::SAVE_LATEST_QUIZ_FORM_FINISH);
        platform::prefs::Preferences::Default().DeleteKey(PersonalizePod::SAVE_LATEST_QUIZ_TEST_FINISH);
        Watch().IsSendEmail = false;
        Pod().LastDiary.SetValue(std::nullopt);
        // Dereferences the user record, so NewUser() has to run before Reset().
        Pod().userBean->point = 0;
        // The weekday matters: with the same old chat save, the quiz chat is suggested on Friday
        // the 15th but not on this Tuesday.
        StandAt(DateTimeExtension::MakeDateTime(2024, 3, 12, 10)); // a Tuesday
    }
    // Takes local time and hands the clock universal time. The clock then stands still, so a case
    // cannot drift into another day while it runs.
    static void StandAt(foundation::DateTime local) {
        foundation::DeviceClock::SetClock(
            foundation::DeviceClock::FixedAt(foundation::DeviceClock::ToUniversal(local)));
    }
    // Newest first: 'B' a bad mood, any other letter a good one.
    static std::vector<diary::Diary> Week(const std::string& moods) {
        // The dates are left at their default, since these cases differ only in mood and position.
        // "BBBBGBBBBB" becomes ten entries whose fifth newest is the good one.
        std::vector<diary::Diary> week;
        for (char mood : moods)
            week.emplace_back("", "u", foundation::DateTime{}, mood == 'B' ? "Sad" : "Happy", "", "");
        return week;
    }
};

} // namespace

TEST_F(PersonalizeViewTest, TheFirstRowThatHoldsIsTheSuggestion) {
    NewUser("choice@example.com", foundation::BotGender::Female);
    LoadHome();
    // Puts the limit between the 99 and 120 points used in the rows below.
    Threshold(R"({"point_bot_ask_reward": "100"})");
    using Setup = std::function<void(PersonalizePod&)>;
    auto points = [this](int32_t p) { Pod().userBean->point = p; };
    struct Case {
        const char* what;
        bool firstOfDay;
        Setup setup;
        // Empty means that no condition held, which Choose() reports as no value and not as
        // PersonalizeState::None.
        std::optional<PersonalizeState> expected;
    };
    const Case cases[] = {
        {"nothing holds", false, [](PersonalizePod&) {}, std::nullopt},
        {"120 points, reward ready, first of the day", true,
         [&](PersonalizePod& pod) {
             // The day's first check alone would yield the mood entry, as the next row shows, so
             // this row proves that the reward comes before it.
             points(120);
             pod.isCanGoReward = true;
         },
         PersonalizeState::Reward},
        {"120 points, reward cooling down", true, [&](PersonalizePod&) { points(120); },
         PersonalizeState::AskForDoMood},
        {"99 points", false,
         [&](PersonalizePod& pod) {
             // One point short of 100 with the reward flag open, so the points alone keep the
             // reward back.
             points(99);
             pod.isCanGoReward = true;
         },
         std::nullopt},
        {"bad-mood watch", false,
         [this](PersonalizePod&) {
             // Sets both the watch's flag and a sad last diary dated at the fixed clock's present.
             Watch().IsSendEmail = true;
             Pod().LastDiary.SetValue(diary::Diary("", "u", foundation::DeviceClock::Now(), "Sad", "", ""));
         },
         PersonalizeState::SOSAndAdvice},
        {"9 bad, newest 4", false,
         [](PersonalizePod& pod) {
             // Nine of ten are bad, but the run from the newest stops at four. Advice needs five
             // in a row, so the total does not count.
             pod.diaryList = Week("BBBBGBBBBB");
             pod.isCanGoAdvice = true;
         },
         std::nullopt},
        {"newest 5 bad", false,
         [](PersonalizePod& pod) {
             // The good sixth entry is older than the five that matter, so it does not spoil the
             // run.
             pod.diaryList = Week("BBBBBG");
             pod.isCanGoAdvice = true;
         },
         PersonalizeState::Advice},
        {"newest 5 bad, advice cooling down", false,
         [](PersonalizePod& pod) {
             // The advice flag is still shut from Reset(). The questionnaire's flag is open, but
             // five bad moods are too few for it; the next row gets there with ten.
             pod.diaryList = Week("BBBBBG");
             pod.isCanGoQuizForm = true;
         },
         std::nullopt},
        {"newest 10 bad, advice cooling down", false,
         [](PersonalizePod& pod) {
             // Ten bad moods cover the advice run as well. Only the shut advice flag lets the walk
             // go on to the questionnaire.
             pod.diaryList = Week("BBBBBBBBBB");
             pod.isCanGoQuizForm = true;
         },
         PersonalizeState::QuizForm},
        {"Friday, an old chat save", false,
         [](PersonalizePod& pod) {
             // Moves the clock on from Reset()'s Tuesday, to two weeks after the chat saved on 1
             // March.
             StandAt(DateTimeExtension::MakeDateTime(2024, 3, 15, 10));
             pod.userQuizChatList = {std::make_shared<quiz::UserQuizChatBean>(
                 DateTimeExtension::MakeDateTime(2024, 3, 1), 0, "", "c", false)};
             pod.isCanGoQuizChat = true;
         },
         PersonalizeState::QuizChat},
        {"Tuesday, an old chat save, a questionnaire left", false,
         [](PersonalizePod& pod) {
             // The same save and open flag as on Friday, but the clock is still at Tuesday, so the
             // walk passes the quiz chat and reaches the unfinished questionnaire.
             pod.userQuizChatList = {std::make_shared<quiz::UserQuizChatBean>(
                 DateTimeExtension::MakeDateTime(2024, 3, 1), 0, "", "c", false)};
             pod.isCanGoQuizChat = true;
             pod.SetSaveLatestQuizFormFinish(false);
         },
         PersonalizeState::ResumeQuizForm},
        {"questionnaire left but not again this run, a test left", false,
         [](PersonalizePod& pod) {
             // Both are left unfinished. Shutting the questionnaire's flag for this run is what
             // lets the test behind it come up.
             pod.SetSaveLatestQuizFormFinish(false);
             pod.isCanGoResumeQuizForm = false;
             pod.SetSaveLatestQuizTestFinish(false);
         },
         PersonalizeState::ResumeQuizTest},
    };
    for (const Case& c : cases) {
        // Needed before every setup: the setups change only what their own row needs and undo
        // nothing.
        Reset();
        c.setup(Personalize());
        EXPECT_EQ(View().Choose(c.firstOfDay), c.expected) << c.what;
    }
}

// A threshold that is missing or no number offers the reward to nobody, and the walk goes on.
TEST_F(PersonalizeViewTest, AnUnreadableThresholdOffersNoRewardButTheRestOfTheOrder) {
    NewUser("threshold@example.com", foundation::BotGender::Male);
    LoadHome();
    Threshold(R"({"point_bot_ask_reward": "0"})");
    Reset();
    // The control for the loop below: with 0 points and this flag the reward is reachable, so its
    // absence there comes from the threshold text alone.
    Personalize().isCanGoReward = true;
    ASSERT_EQ(View().Choose(false), PersonalizeState::Reward) << "a threshold of 0 is one every user meets";
    for (const char* json : {R"({"point_bot_ask_reward": ""})", R"({"point_bot_ask_reward": "lots"})"}) {
        Threshold(json);
        Reset();
        Personalize().isCanGoReward = true;
        EXPECT_EQ(View().Choose(false), std::nullopt) << json;
        EXPECT_EQ(View().Choose(true), PersonalizeState::AskForDoMood) << json;
    }
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // The whole text has to be a number in the range of int32_t: a valid start as in "12a" or a
    // leading space is refused, and 99999999999 is above 2147483647. A negative number is
    // accepted.
    for (const Case& c : {Case{"100", 100}, Case{"-5", -5}, Case{"", std::nullopt}, Case{"12a", std::nullopt},
                          Case{" 7", std::nullopt}, Case{"99999999999", std::nullopt}}) {
        EXPECT_EQ(home::PersonalizeView::RewardThreshold(c.text), c.value) << '"' << c.text << '"';
    }
}

// The first start: the check waits for the greeting to end, then offers the mood entry on the
// day's first check and records the login, so the next rest of the day does not offer it again.
// Leaving the section withdraws the suggestion.
TEST_F(PersonalizeViewTest, TheCheckRunsWhenTheHomeSectionComesToRest) {
    NewUser("rest@example.com", foundation::BotGender::Female);
    // Set before the scene loads, because here the check starts by itself and no test code calls
    // Choose(). The high limit keeps the reward from coming ahead of the mood entry.
    Threshold(R"({"point_bot_ask_reward": "100000"})");
    LoadHome();
    ASSERT_EQ(Home().homeActionState.Value(), home::HomeActionState::Greeting);
    EXPECT_EQ(Personalize().personalizeState.Value(), PersonalizeState::None)
        << "no check during the greeting";
    runtime.AdvanceMillis(3000);
    Settle();
    EXPECT_EQ(Personalize().personalizeState.Value(), PersonalizeState::AskForDoMood);
    EXPECT_FALSE(Result(Pod().IsLoginFirstOfDay())) << "the login was recorded";

    Home().ChangeState(home::HomeState::Stats);
    // Read without settling first, so the suggestion has to be withdrawn within the state change
    // itself.
    EXPECT_EQ(Personalize().personalizeState.Value(), PersonalizeState::None);
    // Coming back brings the section to rest again. The login is recorded by now, so the mood
    // entry no longer has its condition.
    Home().ChangeState(home::HomeState::Home);
    Settle();
    EXPECT_EQ(Personalize().personalizeState.Value(), PersonalizeState::None) << "not the day's first check";
}
