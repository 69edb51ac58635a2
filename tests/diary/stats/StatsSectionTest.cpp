// The statistics section on the home scene, against the embedded backend on the virtual clock:
// which panel each state shows, the charts, buttons and counters built from a fixture of
// entries, the monthly tab's sixth week, the description of a tapped entry, the no-data overlay
// and the busy overlay after a failed read.

#include "tests/diary/DiaryFixture.h"
#include "tests/foundation/DialogProbe.h"
#include "tests/home/HomeSceneFixture.h"

#include "diary/entries/DiaryEmotionList.h"
#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiaryTable.h"
#include "diary/stats/StatsGraphRule.h"
#include "diary/stats/StatsNavigation.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statsscreen/StatsSectionBuilder.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/chart/ChartView.h"
#include "platform/ui/Text.h"

#include <tuple>

namespace {

using diary::StatsPanelState;
using diary::StatsSectionBuilder;
using foundation::DateTimeExtension;
using S = StatsPanelState;

// The category under which the tests look up the section's views and buttons.
constexpr const char* CAT = StatsSectionBuilder::CATEGORY;
// This order is the order of the flags that Shown returns and of the columns in the state table
// below; the three must change together.
const char* const PANELS[] = {"StatsDailyPanel",         "StatsWeeklyPanel",         "StatsWeeklySummaryPanel",
                              "StatsMonthlyPanel",       "StatsMonthlySummaryPanel", "StatsDescriptionPanel"};

// Drives the section through the home scene and reads back what it shows. The tests set the clock
// and create the user before LoadHome, and entries are put in place before it too, so that the
// section opens on a known day with known data. Go and Press change the state; the look-up helpers
// then read the panels by name.
class StatsSectionTest : public HomeSceneFixture {
protected:
    diary::StatsPanelPod& Stats() { return foundation::PodProvider::Instance().Get<diary::StatsPanelPod>(); }
    // Writes straight into the local table, past the mood flow and the backend. It may run before
    // the home scene has loaded, hence EnsureTable first. The account is a parameter so that a
    // test can also plant another user's entry.
    void Add(const std::string& uid, int y, unsigned m, unsigned d, int h, const char* emote, const char* note = "") {
        auto& table = foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>().Table();
        table.EnsureTable();
        table.InsertNew(diary::Diary("e" + std::to_string(++made), uid, DateTimeExtension::MakeDateTime(y, m, d, h), emote,
                                     "เพื่อน", note));
    }
    // Sets the state directly, without a tab or button, and lets the scene settle so that the
    // panels can be checked at once.
    void Go(S state) {
        diary::StatsNavigation::Goto(state);
        Settle();
    }
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const char* panel : PANELS) shown.push_back(Visible(CAT, panel));
        return shown;
    }
    // Takes the first view of that name that has a "Chart" child, and gives null when there is
    // none. The scene keeps ownership of the chart.
    platform::chart::ChartView* Chart(const char* panel) {
        for (auto* view : platform::ui::UIRegistry::FindViews(CAT, panel)) {
            if (auto* chart = view->GetSceneObject().FindChild("Chart")) return chart->GetComponent<platform::chart::ChartView>();
        }
        return nullptr;
    }
    // A label that is not found reads as empty text, so a comparison with the expected words fails
    // instead of crashing.
    std::string Text(const char* panel, const char* child) {
        for (auto* view : platform::ui::UIRegistry::FindViews(CAT, panel)) {
            if (auto* found = view->GetSceneObject().FindChild(child)) return found->GetComponent<platform::ui::Text>()->GetText();
        }
        return {};
    }
    // False stands both for a button that is not found and for one that is there but cannot be
    // tapped.
    bool Tappable(const std::string& name) {
        auto* button = FindButton(CAT, name);
        return button && button->IsTappable();
    }
    // Gives the entries of one test distinct ids, "e1", "e2" and so on; GoogleTest builds a new
    // fixture object for each test, so the count starts again.
    int made = 0;
};

TEST_F(StatsSectionTest, EachStateShowsItsPanelAndNodeWordsMustMatchExactly) {
    StartClockAt(DateTimeExtension::MakeDateTime(2024, 2, 14, 10));
    const std::string uid = NewUser("stats.states@example.com", foundation::BotGender::Male);
    Add(uid, 2024, 2, 14, 8, "Happy");
    LoadHome();
    // Opening the section leads to the daily summary without a further choice.
    diary::StatsNavigation::Open();
    Settle();
    EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::StatsDialySummaryPanel);
    const struct {
        S state;
        std::vector<bool> shown; // daily, weekly, weekly summary, monthly, monthly summary, description
    } table[] = {
        {S::StatsWeeklyChartPanel, {false, true, false, false, false, false}},
        {S::StatsWeeklySummaryPanel, {false, false, true, false, false, false}},
        {S::StatsWeeklyCellDescriptionPanel, {false, false, false, false, false, true}},
        {S::StatsMonthlylyChartPanel, {false, false, false, true, false, false}},
        {S::StatsMonthlySummaryPanel, {false, false, false, false, true, false}},
        {S::StatsMonthlyCellDescriptionPanel, {false, false, false, false, false, true}},
        {S::StatsDialySummaryPanel, {true, false, false, false, false, false}},
        {S::StatsDialyCellDescriptionPanel, {false, false, false, false, false, true}},
        {S::Enter, {false, false, false, false, false, false}},
    };
    // The rows run in sequence, each starting from the state the row before left. That also shows
    // that the earlier panel goes away, down to Enter, which shows none. The three description
    // states share one panel.
    for (const auto& row : table) {
        Go(row.state);
        EXPECT_EQ(Shown(), row.shown) << diary::ToString(row.state);
    }
    // The tab bar keeps the weekly tab through its summary.
    Go(S::StatsWeeklyChartPanel);
    // The loop ended in Enter, so the weekly chart is entered first and the summary from there.
    Go(S::StatsWeeklySummaryPanel);
    auto* weeklyTab = FindButton(CAT, StatsSectionBuilder::WEEKLY_TAB);
    ASSERT_TRUE(weeklyTab);
    // Full red in the label's colour is what this check takes as the mark of the chosen tab.
    EXPECT_EQ(weeklyTab->GetSceneObject().FindChild("Label")->GetComponent<platform::ui::Text>()->GetColor().r, 1.0f);

    diary::StatsGraphRule rule;
    rule.Init();
    // Wrong case, a part of the name, a trailing space or a word that names no panel must leave
    // the state alone. The state is the weekly summary at this point, so a loose match that went
    // to the weekly chart would show up.
    for (const char* word : {"statsweeklychartpanel", "Weekly", "", "StatsWeeklyChartPanel ", "Open"}) {
        rule.SetState(word);
        EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::StatsWeeklySummaryPanel) << word;
    }
    // The exact spelling of the state's name is what counts, and it moves the state at once.
    rule.SetState("StatsMonthlylyChartPanel");
    EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::StatsMonthlylyChartPanel);
    // Closing sets the state and also hides the panel that holds the whole section.
    ASSERT_TRUE(Press(CAT, StatsSectionBuilder::CLOSE_BUTTON));
    EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::Close);
    EXPECT_FALSE(Visible(CAT, StatsSectionBuilder::PANEL));
}

TEST_F(StatsSectionTest, WeeklySeriesButtonsCountersAndTheDescriptionOfATappedEntry) {
    StartClockAt(DateTimeExtension::MakeDateTime(2024, 2, 1, 20)); // Thursday; the week runs from 28 January
    const std::string uid = NewUser("stats.week@example.com", foundation::BotGender::Female);
    Add(uid, 2024, 1, 29, 9, "Happy", "สอบเสร็จ");
    Add(uid, 2024, 1, 29, 18, "Happy", "ได้เล่นบอล");
    Add(uid, 2024, 1, 27, 21, "Sad");   // the Saturday before: another week
    Add(uid, 2024, 2, 1, 7, "happy");   // no mood: counted nowhere
    // Falls on the Tuesday of the shown week. If accounts were mixed, the Angry series would rise
    // and the button for day 2 would become tappable.
    Add("someone-else", 2024, 1, 30, 9, "Angry");
    LoadHome();
    diary::StatsNavigation::Open();
    Settle();
    Go(S::StatsWeeklyChartPanel);
    EXPECT_EQ(Text("StatsWeeklyPanel", "Date"), "28 - 03 ก.พ. 67");
    auto* chart = Chart("StatsWeeklyPanel");
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->Data().series.size(), 12u);
    std::vector<double> happy;
    for (const auto& point : chart->Data().series[0].data) happy.push_back(point.value);
    EXPECT_EQ(happy, (std::vector<double>{0, 2, 0, 0, 0, 0, 0}));
    // Sums the other eleven series: the earlier Saturday's Sad or the other account's Angry would
    // make this more than 0.
    double others = 0;
    for (size_t s = 1; s < 12; ++s)
        for (const auto& point : chart->Data().series[s].data) others += point.value;
    EXPECT_EQ(others, 0);
    // Plot colours go by position, so colour 0 must belong to series 0, Happy.
    const auto happyColour = diary::DiaryEmotionList::Asset().Find(diary::DiaryEmoticonState::Happy)->emoteColor;
    EXPECT_FLOAT_EQ(chart->GetPlotOptions().dataColors.at(0).r, happyColour.r);
    for (int day = 0; day < 7; ++day) {
        // Thursday's entry names no mood, yet it is an entry of that day.
        EXPECT_EQ(Tappable("WeeklyButton" + std::to_string(day)), day == 1 || day == 4) << day;
    }
    EXPECT_FALSE(Tappable("WeeklyNext")) << "the present week";
    // Only the Happy counter, with its two entries.
    auto* counters = platform::ui::UIRegistry::FindViews(CAT, "StatsWeeklyPanel").front()->GetSceneObject().FindChild("MoodCounters");
    // Counters without entries may remain as inactive children of the content, so only active ones
    // are read.
    std::vector<std::string> shownCounts;
    for (const auto& child : counters->FindChild("Content")->Children()) {
        if (child->ActiveSelf()) shownCounts.push_back(child->FindChild("Badge")->FindChild("Count")->GetComponent<platform::ui::Text>()->GetText());
    }
    EXPECT_EQ(shownCounts, std::vector<std::string>{"2"});

    // Monday's list, then its newer entry in full.
    ASSERT_TRUE(Press(CAT, "WeeklyButton1"));
    EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::StatsWeeklySummaryPanel);
    EXPECT_EQ(Text("StatsWeeklySummaryPanel", "Date"), "29 ม.ค. 67");
    // Cells are listed newest first, so the press reaches the 18:00 entry and not the 9:00 one.
    ASSERT_TRUE(Press(CAT, StatsSectionBuilder::CELL_BUTTON));
    EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::StatsWeeklyCellDescriptionPanel);
    // The description keeps its labels under a card, and the note inside a further content area,
    // so they are reached step by step here.
    auto* card = platform::ui::UIRegistry::FindViews(CAT, "StatsDescriptionPanel").front()->GetSceneObject().FindChild("Card");
    EXPECT_EQ(card->FindChild("Date")->GetComponent<platform::ui::Text>()->GetText(), "29 ม.ค. 67, 18:00");
    EXPECT_EQ(card->FindChild("NoteArea")->FindChild("Content")->FindChild("Note")->GetComponent<platform::ui::Text>()->GetText(),
              "ได้เล่นบอล");

    // The week before: over, so the next week may be shown; only the Saturday's Sad.
    Go(S::StatsWeeklyChartPanel);
    ASSERT_TRUE(Press(CAT, "WeeklyPrevious"));
    // Stepping back selects the Sunday of the earlier week: from Thursday 1 February the week
    // begins on 28 January, and seven days before that is the 21st.
    EXPECT_EQ(Stats().CurrentSelectStatsWeekly.Value(), DateTimeExtension::MakeDateTime(2024, 1, 21));
    EXPECT_TRUE(Tappable("WeeklyNext"));
    // Series 6 is Sad and point 6 is Saturday, the 27th. The chart pointer taken earlier still
    // serves, since the same chart is filled again for the new week.
    EXPECT_EQ(chart->Data().series[6].data[6].value, 1);
    EXPECT_FALSE(Tappable("WeeklyButton1")) << "Monday's action of the later week is gone";
    ASSERT_TRUE(Press(CAT, "WeeklyNext"));
    // Returning to the present week selects today's own date and time again, not Sunday 28
    // January.
    EXPECT_EQ(Stats().CurrentSelectStatsWeekly.Value(), Stats().todayDateTime) << "back in the present week";
}

TEST_F(StatsSectionTest, AWeekAcrossTwoMonthsCountsBothMonthsDaysWhateverTheTableHolds) {
    StartClockAt(DateTimeExtension::MakeDateTime(2024, 2, 1, 20));
    const std::string uid = NewUser("stats.across@example.com", foundation::BotGender::Male);
    // Made on another device: only the backend has them; this month's come into the table at start.
    for (auto [day, month, emote] : {std::tuple{29u, 1u, "Sad"}, {29u, 1u, "Sad"}, {1u, 2u, "Happy"}, {20u, 1u, "Angry"}}) {
        // The time is stored in universal time, as converted from 9:00 on the device's clock, so
        // that reading it back lands on the intended local day.
        embedded->Store().Add("users/" + uid + "/diaryList",
                              {{"uid", platform::backend::Value(uid)},
                               {"createTime", platform::backend::Value(foundation::DeviceClock::ToUniversal(
                                                  DateTimeExtension::MakeDateTime(2024, month, day, 9)))},
                               {"emote", platform::backend::Value(emote)},
                               {"reason", platform::backend::Value("เพื่อน")},
                               {"note", platform::backend::Value("")}});
    }
    LoadHome();
    diary::StatsNavigation::Open();
    Settle();
    Go(S::StatsWeeklyChartPanel);
    auto* chart = Chart("StatsWeeklyPanel");
    ASSERT_TRUE(chart);
    // The two Sad entries have the same time, mood and reason, and still count as two. They lie in
    // January, so the week cannot be filled from this month's rows alone.
    EXPECT_EQ(chart->Data().series[6].data.at(1).value, 2) << "Monday 29 January's Sad entries";
    EXPECT_EQ(chart->Data().series[0].data.at(4).value, 1) << "Thursday 1 February's Happy entry";
    // 20 January is a Saturday. Grouping by weekday without limiting the dates would put it at
    // point 6, so the whole Angry series is summed.
    double angry = 0;
    for (const auto& point : chart->Data().series[7].data) angry += point.value;
    EXPECT_EQ(angry, 0) << "20 January is another week";
}

TEST_F(StatsSectionTest, TheSixthWeekOfAMonthIsReachableAndNoButtonKeepsAnEarlierMonth) {
    StartClockAt(DateTimeExtension::MakeDateTime(2026, 9, 3, 12));
    const std::string uid = NewUser("stats.month@example.com", foundation::BotGender::Male);
    // August 2026 begins on a Saturday: six calendar weeks, the last holding the 30th and 31st.
    Add(uid, 2026, 8, 1, 9, "Happy");
    // This Monday lies in the week from 30 August to 5 September, the sixth of August's calendar
    // weeks and so index 5.
    Add(uid, 2026, 8, 31, 20, "Lonely", "คิดถึงเพื่อน");
    Add(uid, 2026, 9, 1, 8, "Proud");   // same week as the 31st, but September
    // February 2026: four weeks from a Sunday, no 29th.
    Add(uid, 2026, 2, 22, 9, "Normal");
    LoadHome();
    diary::StatsNavigation::Open();
    Settle();
    Go(S::StatsMonthlylyChartPanel);
    ASSERT_TRUE(Press(CAT, "MonthlyPrevious"));
    // The month is selected by its first day at midnight, whatever day and hour it was left from.
    EXPECT_EQ(Stats().CurrentSelectStatsMonthly.Value(), DateTimeExtension::MakeDateTime(2026, 8, 1));
    EXPECT_EQ(Text("StatsMonthlyPanel", "Date"), "สิงหาคม 69");
    auto* chart = Chart("StatsMonthlyPanel");
    ASSERT_TRUE(chart);
    // Labels are cut to the month's own days. The 1st is a Saturday and stands alone without a
    // dash, and the last week stops at 31.
    EXPECT_EQ(chart->Data().categories, (std::vector<std::string>{"1", "2-8", "9-15", "16-22", "23-29", "30-31"}));
    EXPECT_EQ(chart->Data().series[10].data.at(5).value, 1) << "Lonely in the sixth week";
    double proud = 0;
    // Proud is series 8; its one entry, on 1 September, would appear at point 5 if the last week
    // were not cut at the month's end.
    for (const auto& point : chart->Data().series[8].data) proud += point.value;
    EXPECT_EQ(proud, 0) << "September's entry is not August's";
    EXPECT_TRUE(Tappable("MonthlyButton0"));
    // Nothing was entered from 2 to 8 August, so that week's button leads nowhere.
    EXPECT_FALSE(Tappable("MonthlyButton1"));
    ASSERT_TRUE(Tappable("MonthlyButton5"));
    ASSERT_TRUE(Press(CAT, "MonthlyButton5"));
    EXPECT_EQ(Stats().CurrentStatePanelState.Value(), S::StatsMonthlySummaryPanel);
    // The summary's title names the full calendar week, into 5 September, while the chart's label
    // stopped at 31. Its month name stays August's.
    EXPECT_EQ(Text("StatsMonthlySummaryPanel", "Date"), "30 - 05 ส.ค. 69");

    // February: four weeks; the fifth and sixth buttons keep nothing of August.
    Go(S::StatsMonthlylyChartPanel);
    // Six steps back from August, month 8, arrive at February, month 2.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Press(CAT, "MonthlyPrevious"));
    EXPECT_EQ(Stats().CurrentSelectStatsMonthly.Value(), DateTimeExtension::MakeDateTime(2026, 2, 1));
    // 1 February 2026 is a Sunday and the month has 28 days, so it divides into exactly four
    // weeks.
    EXPECT_EQ(chart->Data().categories.size(), 4u);
    // The entry of 22 February opens the fourth week, index 3.
    EXPECT_TRUE(Tappable("MonthlyButton3"));
    EXPECT_FALSE(Tappable("MonthlyButton4"));
    // This button was tappable in August, so it shows that a shorter month clears the buttons it
    // does not use.
    EXPECT_FALSE(Tappable("MonthlyButton5"));
}

TEST_F(StatsSectionTest, NoDataOverlayOffersAMoodOnlyForThePresentPeriod) {
    StartClockAt(DateTimeExtension::MakeDateTime(2024, 3, 6, 10));
    NewUser("stats.empty@example.com", foundation::BotGender::Female);
    LoadHome();
    diary::StatsNavigation::Open();
    Settle();
    EXPECT_TRUE(Visible(CAT, "DailyNoDataMood")) << "today, without entries";
    // Yesterday has no entries either, but a mood can no longer be offered for it.
    ASSERT_TRUE(Press(CAT, "DailyPrevious"));
    EXPECT_FALSE(Visible(CAT, "DailyNoDataMood"));
    EXPECT_FALSE(Visible(CAT, "Cell"));
    Go(S::StatsWeeklyChartPanel);
    EXPECT_TRUE(Visible(CAT, "WeeklyNoDataMood"));
    // The chart object is still found while it is hidden; only its active flag is off.
    EXPECT_FALSE(Chart("StatsWeeklyPanel")->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(Press(CAT, "WeeklyPrevious"));
    EXPECT_FALSE(Visible(CAT, "WeeklyNoDataMood"));
}

TEST_F(StatsSectionTest, AFailedReadTakesTheBusyOverlayDownAndTheRetryReadsTheSameWeek) {
    StartClockAt(DateTimeExtension::MakeDateTime(2024, 3, 6, 10));
    NewUser("stats.fail@example.com", foundation::BotGender::Male);
    LoadHome();
    diary::StatsNavigation::Open();
    Settle();
    // Set only after the home scene and the section have opened, so that the failure falls on the
    // weekly reads.
    connection->failDiary = true;
    Go(S::StatsWeeklyChartPanel);
    ASSERT_TRUE(Press(CAT, "WeeklyPrevious"));
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
    // Remembers the week chosen by the press, to compare with the one shown after the retries.
    const auto held = Stats().CurrentSelectStatsWeekly.Value();
    // The error dialog need not be up as soon as the press returns, so the clock is run until it
    // is.
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    const auto dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_FALSE(dialogs.front().buttons.empty());
    // The retry fails again while the backend is away, and again leaves nothing up.
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs.front().buttons.front()));
    Settle();
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
    // The backend answers again before the second dialog is confirmed, so the next retry is the
    // one that can succeed.
    connection->failDiary = false;
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    ASSERT_TRUE(DialogProbe::Press(runtime, DialogProbe::Dialogs(runtime).front().buttons.front()));
    Settle();
    // After the successful read the overlay's count must be exactly zero, with nothing left
    // showing.
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    // A retry repeats the read for the chosen week; it does not step back a further week.
    EXPECT_EQ(Stats().CurrentSelectStatsWeekly.Value(), held);
}

} // namespace
