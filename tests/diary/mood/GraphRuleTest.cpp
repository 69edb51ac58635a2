/*
 * Sends the same words to the mood and the stats graph rules and checks the state each one leaves
 * in its panel pod. Both rules are initialised first and then driven side by side, which shows
 * that a word known to one leaves the other alone. A subscription on the mood state records the
 * notifications along the way.
 */
#include "tests/accounts/AccountsFixture.h"

#include "diary/mood/DiaryMoodPanelPod.h"
#include "diary/mood/MoodDiaryGraphRule.h"
#include "diary/stats/StatsGraphRule.h"
#include "diary/stats/StatsPanelPod.h"
#include "foundation/providers/PodProvider.h"

using diary::DiaryMoodState;
using diary::StatsPanelState;

namespace {
// The pod stands on the user record and the diary store, so the accounts world.
class GraphRuleTest : public accounts::testing::AccountsFixture {};
} // namespace

// Only a word that is exactly a member name moves the state; the state is kept otherwise.
TEST_F(GraphRuleTest, ExactMemberNamesOnly) {
    diary::MoodDiaryGraphRule mood;
    diary::StatsGraphRule stats;
    mood.Init();
    stats.Init();
    EXPECT_EQ(mood.PanelName, "DiaryMood");
    EXPECT_EQ(stats.PanelName, "Stats");
    auto& moodPod = foundation::PodProvider::Instance().Get<diary::DiaryMoodPanelPod>();
    auto& statsPod = foundation::PodProvider::Instance().Get<diary::StatsPanelPod>();
    std::vector<DiaryMoodState> heard;
    auto subscription =
        moodPod.CurrentDiaryMoodState.AsObservable().Subscribe([&](DiaryMoodState s) { heard.push_back(s); });

    struct Case {
        const char* word;
        DiaryMoodState mood;
        StatsPanelState stats;
    };
    // The rows build on each other: each gives both states after its word, starting from Close.
    // "DiaryThankYouPanel" moves only the mood, and the wrong-case names, the number, the empty
    // word and "Open" then change nothing. "Close" is a member of both and resets both, while
    // "Enter" moves only the stats. Reordering the rows changes the expected values.
    const Case cases[] = {
        {"DiaryThankYouPanel", DiaryMoodState::DiaryThankYouPanel, StatsPanelState::Close},
        {"StatsMonthlylyChartPanel", DiaryMoodState::DiaryThankYouPanel,
         StatsPanelState::StatsMonthlylyChartPanel},
        {"diarynotepanel", DiaryMoodState::DiaryThankYouPanel, StatsPanelState::StatsMonthlylyChartPanel},
        {"statsweeklychartpanel", DiaryMoodState::DiaryThankYouPanel,
         StatsPanelState::StatsMonthlylyChartPanel},
        {"2", DiaryMoodState::DiaryThankYouPanel, StatsPanelState::StatsMonthlylyChartPanel},
        {"", DiaryMoodState::DiaryThankYouPanel, StatsPanelState::StatsMonthlylyChartPanel},
        {"Open", DiaryMoodState::DiaryThankYouPanel, StatsPanelState::StatsMonthlylyChartPanel},
        {"Close", DiaryMoodState::Close, StatsPanelState::Close},
        {"Enter", DiaryMoodState::Close, StatsPanelState::Enter},
        {"DiaryEmoticonPanel", DiaryMoodState::DiaryEmoticonPanel, StatsPanelState::Enter},
    };
    for (const Case& c : cases) {
        mood.SetState(c.word);
        stats.SetState(c.word);
        EXPECT_EQ(moodPod.CurrentDiaryMoodState.Value(), c.mood) << c.word;
        EXPECT_EQ(statsPod.CurrentStatePanelState.Value(), c.stats) << c.word;
    }
    // Close at subscription, then one notification per change only.
    EXPECT_EQ(heard,
              (std::vector<DiaryMoodState>{DiaryMoodState::Close, DiaryMoodState::DiaryThankYouPanel,
                                           DiaryMoodState::Close, DiaryMoodState::DiaryEmoticonPanel}));
    // The callback writes into heard by reference, so it is detached while that vector still
    // exists.
    subscription.Dispose();
}
