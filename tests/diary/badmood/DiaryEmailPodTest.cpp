// The bad-mood watch against the embedded backend and the local table: the window of the last
// five days judged once per start, the newest entry that starts or ends a streak, and an answered
// offer that holds for the rest of the day.

#include "tests/accounts/AccountsFixture.h"

#include "accounts/record/UserPod.h"
#include "diary/badmood/DiaryEmailPod.h"
#include "diary/entries/DiaryRepository.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

using diary::DiaryEmailPod;
using foundation::DateTimeExtension;
using foundation::PreferencesExtension;

namespace {

struct Mood {
    int daysAgo;
    const char* emote;
};

class DiaryEmailPodTest : public accounts::testing::AccountsFixture {
protected:
    DiaryEmailPod& Watch() { return foundation::PodProvider::Instance().Get<DiaryEmailPod>(); }
    foundation::DateTime Today() { return DateTimeExtension::StartOfDay(foundation::DeviceClock::Now()); }
    // Entries at 08:00 of their days, oldest first, through the store as the mood screen saves them.
    void Write(const std::vector<Mood>& moods) {
        auto& diaries = foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>();
        for (const Mood& mood : moods) {
            diary::Diary entry("", uid, Today() - std::chrono::days(mood.daysAgo) + std::chrono::hours(8),
                               mood.emote, "", "");
            Result(diaries.SaveDiaryToDataBase(entry));
            Pod().LastDiary.SetValue(entry);
        }
    }
    // Init, and the frames until the window has been read.
    void Start() {
        Watch().Init();
        for (int i = 0; i < 40; ++i)
            runtime.Step();
    }
    std::string StoredStart() {
        return platform::prefs::Preferences::Default().GetString(
            DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING);
    }

    std::string uid;
};

} // namespace

// Outside a streak: bad entries on four of the last five days, none good, the newest today.
TEST_F(DiaryEmailPodTest, TheWindowAndTheNewestEntryDecideTheOffer) {
    struct Case {
        std::vector<Mood> moods;
        bool offered;
        const char* what;
    };
    const Case cases[] = {
        {{{3, "Sad"}, {2, "Angry"}, {1, "Lonely"}, {0, "Stress"}}, true, "four bad days up to today"},
        {{{2, "Sad"}, {1, "Angry"}, {0, "Stress"}, {0, "Sad"}}, false, "three distinct days"},
        {{{3, "Sad"}, {2, "Normal"}, {1, "Lonely"}, {0, "Stress"}}, false, "one Normal entry"},
        {{{3, "Proud"}, {2, "Proud"}, {1, "Proud"}, {0, "Proud"}}, true, "Proud counts as bad"},
        {{{4, "Sad"}, {3, "Sad"}, {2, "Sad"}, {1, "Sad"}}, false, "the newest from yesterday"},
        {{{3, "Sad"}, {2, "sad"}, {1, "Sad"}, {0, "Sad"}}, false, "a mood that names no member"},
        {{{6, "Happy"}, {3, "Sad"}, {2, "Sad"}, {1, "Sad"}, {0, "Sad"}},
         true,
         "a good day before the window"},
    };
    for (const Case& c : cases) {
        uid = SignedInUser("watch" + std::to_string(&c - cases) + "@example.com");
        platform::prefs::Preferences::Default().DeleteAll();
        Pod().LastDiary.SetValue(std::nullopt);
        Write(c.moods);
        Start();
        EXPECT_EQ(Watch().CheckShouldSendEmail(), c.offered) << c.what;
        EXPECT_EQ(Watch().isOnPeriodStreak, c.offered) << c.what;
        if (c.offered) {
            EXPECT_EQ(PreferencesExtension::GetDateTime(
                          DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING),
                      Today() - std::chrono::days(4))
                << c.what;
        }
    }
}

TEST_F(DiaryEmailPodTest, AnAnsweredOfferIsNotMadeAgainThatDay) {
    uid = SignedInUser();
    Write({{3, "Sad"}, {2, "Sad"}, {1, "Sad"}, {0, "Sad"}});
    Start();
    ASSERT_TRUE(Watch().CheckShouldSendEmail());
    Watch().SaveEmailTimeStamp();
    EXPECT_FALSE(Watch().CheckShouldSendEmail());
    Start();
    EXPECT_FALSE(Watch().IsSendEmail) << "the next start of the home scene that day";
    EXPECT_FALSE(Watch().CheckShouldSendEmail());
    EXPECT_FALSE(Watch().CheckShouldSendEmail(std::nullopt));
}

// On a streak the window reaches back to its stored start; a good newest entry ends it, a good
// entry inside the window holds the offer back without touching the stored start.
TEST_F(DiaryEmailPodTest, AStreakRunsFromItsStoredStart) {
    uid = SignedInUser();
    const foundation::DateTime start = Today() - std::chrono::days(6);
    PreferencesExtension::SetDateTime(DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING, start);
    Write({{6, "Sad"}, {5, "Sad"}, {4, "Sad"}, {3, "Sad"}, {2, "Sad"}, {1, "Sad"}});
    Start();
    EXPECT_TRUE(Watch().isOnPeriodStreak);
    EXPECT_TRUE(Watch().CheckShouldSendEmail()) << "on a streak the newest entry need not be today's";
    diary::Diary happy("", uid, foundation::DeviceClock::Now(), "Happy", "", "");
    EXPECT_FALSE(Watch().CheckShouldSendEmail(happy));
    EXPECT_FALSE(Watch().isOnPeriodStreak);
    EXPECT_EQ(
        PreferencesExtension::GetDateTime(DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING),
        DiaryEmailPod::ZeroDate());

    PreferencesExtension::SetDateTime(DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING, start);
    Write({{0, "Normal"}, {0, "Sad"}});
    Start();
    EXPECT_FALSE(Watch().IsSendEmail);
    EXPECT_FALSE(Watch().CheckShouldSendEmail());
    EXPECT_EQ(
        PreferencesExtension::GetDateTime(DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING),
        start);
}

// A stored start in a form the app does not write counts as no streak, never as a failure.
TEST_F(DiaryEmailPodTest, AnUnreadableStoredStartCountsAsNoStreak) {
    uid = SignedInUser();
    platform::prefs::Preferences::Default().SetString(
        DiaryEmailPod::SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING, "8/3/2567 0:00:00");
    Write({{3, "Sad"}, {2, "Sad"}, {1, "Sad"}, {0, "Sad"}});
    Start();
    EXPECT_FALSE(Watch().isOnPeriodStreak);
    EXPECT_TRUE(Watch().CheckShouldSendEmail());
    EXPECT_TRUE(DateTimeExtension::ParseStorageText(StoredStart()));
}
