// A mood entry as a person makes it on the home scene, against the embedded backend on the
// virtual clock: mood, reason and note, the entry in the backend and the local table, the
// day's, week's or month's points with the popup, the robot's thanks and Happy, and the offer of
// one more mood at most once an hour.

#include "tests/home/HomeSceneFixture.h"

#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiaryTable.h"
#include "diary/mood/DiaryMoodPanelPod.h"
#include "diary/screen/DiaryScreenBuilder.h"
#include "diary/thanks/DiaryThankyouPanel.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/robot/RobotPod.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/prefs/Preferences.h"
#include "points/popup/RecievedPointPanelBuilder.h"

namespace {

using diary::DiaryMoodState;
using diary::DiaryScreenBuilder;
using foundation::DateTimeExtension;

class MoodEntryTest : public HomeSceneFixture {
protected:
    diary::DiaryMoodPanelPod& Flow() { return foundation::PodProvider::Instance().Get<diary::DiaryMoodPanelPod>(); }
    home::TextBubblePod& Bubble() { return foundation::PodProvider::Instance().Get<home::TextBubblePod>(); }
    home::RobotAnimationType Animation() {
        return foundation::PodProvider::Instance().Get<home::RobotPod>().RobotCurrentAnimationState.Value();
    }
    static std::string Thanks() { return foundation::LocalizeManager::GetLocalize(diary::DiaryThankyouPanel::THANK_YOU_KEY); }
    static std::string AskMore() {
        return foundation::LocalizeManager::GetLocalize(diary::DiaryThankyouPanel::ASK_MORE_MOOD_KEY);
    }
    bool Thanked() { return Bubble().Text.Value() == Thanks(); }
    bool Offered() { return Bubble().Text.Value() == AskMore(); }
    std::string MoodStepTitle() {
        for (auto* view : platform::ui::UIRegistry::FindViews(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::EMOTICON_PANEL)) {
            if (auto* title = view->GetSceneObject().FindChild("Card")->FindChild("Title")) {
                return title->GetComponent<platform::ui::Text>()->GetText();
            }
        }
        return {};
    }
    std::string PopupTitle() {
        for (auto* view : platform::ui::UIRegistry::FindViews(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, "StarBox")) {
            if (auto* title = view->GetSceneObject().FindChild("Card")->FindChild("Title")) {
                return title->GetComponent<platform::ui::Text>()->GetText();
            }
        }
        return {};
    }

    // Mood, reason and note, then submit; returns at the step's first answer (the popup, or the
    // thanks when no points are asked for or none are credited), on the virtual clock from there.
    void Enter(const char* moodButton, const char* note, bool shots = false) {
        FillIn(moodButton, note, shots);
        ASSERT_TRUE(Press(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::SUBMIT_BUTTON, false));
        ASSERT_TRUE(PumpUntil([&] { return PointsPopupShown() || Thanked(); })) << "the step never answered";
        EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::DiaryThankYouPanel);
    }
    // From home to the note step with its submit button ready.
    void FillIn(const char* moodButton, const char* note, bool shots = false) {
        // The floating mood button's node.
        foundation::HomeGraphStateController::Instance().GotoNodeByName(DiaryScreenBuilder::OPEN_NODE);
        Settle();
        ASSERT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::DiaryEmoticonPanel);
        if (shots) Shot("mood_step");
        ASSERT_TRUE(Press(DiaryScreenBuilder::CATEGORY, moodButton));
        ASSERT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::DiaryNotePanel);
        EXPECT_FALSE(FindButton(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::SUBMIT_BUTTON)->IsTappable());
        ASSERT_TRUE(Press(DiaryScreenBuilder::CATEGORY, "Reason2"));
        ASSERT_TRUE(Press(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::NOTE_FIELD));
        events.HandleText({platform::runtime::TextInputEvent::Kind::Text, note});
        Settle(1);
        if (shots) Shot("note_step");
    }
    // The one dialog that came up, once it is there.
    SeenDialog AwaitDialog() {
        EXPECT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
        std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs.empty() ? SeenDialog{} : dialogs.front();
    }
    // Closing the popup brings the thanks; returns as the robot starts to thank.
    void ClosePopup() {
        ASSERT_TRUE(Press(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, points::RecievedPointPanelBuilder::CONFIRM_BUTTON,
                          false));
        ASSERT_TRUE(PumpUntil([&] { return Thanked(); }));
    }
    std::vector<platform::backend::DocumentSnapshot> BackendEntries(const std::string& uid) {
        auto read = App().Documents().Collection("users/" + uid + "/diaryList").GetSnapshotAsync();
        read.Wait();
        return read.Result().Documents();
    }
    // Earlier entries of this account, in the backend and the table alike, as the home start
    // leaves them.
    void Earlier(const std::string& uid, const std::vector<foundation::DateTime>& times) {
        auto& table = foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>().Table();
        for (foundation::DateTime time : times) {
            diary::Diary entry("", uid, time, "Happy", "เพื่อน", "earlier");
            auto added = App().Documents().Collection("users/" + uid + "/diaryList").AddAsync(entry.ToMap(uid));
            added.Wait();
            entry.uid = added.Result().Id();
            table.InsertNew(entry);
        }
    }
};

} // namespace

// The day's first entry: saved to the backend and the table, LastDiary set with its id, the
// daily points with the popup, then the thanks, Happy half a second later, and at 3 s the offer
// of one more mood, which stamps its moment; 3 s later the flow closes. A second entry within
// the hour asks for no points, is thanked at once and closes at 3 s without an offer.
TEST_F(MoodEntryTest, TheDaysFirstEntryThenASecondWithinTheHour) {
    const std::string uid = NewUser("mood.first@example.com", foundation::BotGender::Female);
    // Today's login already recorded: the robot's mood suggestion, which speaks through the same
    // bubble, does not follow the closed flow.
    Result(Pod().SaveLogin());
    LoadHome();
    const int32_t before = StoredPoint(uid);
    EXPECT_FALSE(Pod().LastDiary.Value());
    Enter("MoodHappy", "สอบเสร็จแล้ว", true);
    EXPECT_EQ(MoodStepTitle(), "วันนี้รู้สึกยังไงบ้างคะ") << "the girl's robot asks, though the step was built before";

    auto entries = BackendEntries(uid);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Fields().at("emote").AsString(), "Happy");
    EXPECT_EQ(entries[0].Fields().at("note").AsString(), "สอบเสร็จแล้ว");
    ASSERT_TRUE(Pod().LastDiary.Value());
    EXPECT_EQ(Pod().LastDiary.Value()->uid, entries[0].Id());
    EXPECT_EQ(foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>().Table()
                  .ReadAccountRows(uid)->size(), 1u);

    ASSERT_TRUE(PointsPopupShown());
    EXPECT_EQ(StoredPoint(uid), before + 5);
    EXPECT_EQ(PopupTitle(), "เก่งมากค่ะ!") << "in her variant, though the popup was built before";
    EXPECT_NE(Bubble().TextCurrentBubblePanelState.Value(), home::TextBubblePanelState::Open) << "thanks wait for the popup";
    runtime.AdvanceMillis(600); // the card pops in; it closes by itself at 2 s
    Shot("thank_you_points");
    ClosePopup();
    EXPECT_EQ(Bubble().TextCurrentBubblePanelState.Value(), home::TextBubblePanelState::Open);
    runtime.AdvanceMillis(600);
    EXPECT_EQ(Animation(), home::RobotAnimationType::Happy);
    Shot("thank_you_bubble");
    runtime.AdvanceMillis(2500);
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(Visible(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::MOOD_AGAIN_BUTTON));
    EXPECT_EQ(Animation(), home::RobotAnimationType::Suggest);
    auto stamp = foundation::PreferencesExtension::GetDateTime(diary::DiaryThankyouPanel::OFFER_PREFERENCE);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(foundation::PreferencesExtension::GetString(diary::DiaryThankyouPanel::OFFER_PREFERENCE),
              DateTimeExtension::ToStorageText(*stamp)) << "kept in the locale-free form";
    Shot("thank_you_offer");
    runtime.AdvanceMillis(3100);
    EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::Close);
    EXPECT_EQ(Animation(), home::RobotAnimationType::Idle1);
    EXPECT_FALSE(Visible(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::MOOD_AGAIN_BUTTON));
    EXPECT_EQ(Bubble().TextCurrentBubblePanelState.Value(), home::TextBubblePanelState::Close);

    Enter("MoodSad", "เหนื่อยนิดหน่อย");
    EXPECT_TRUE(Thanked()) << "no week is full: no award is asked for";
    EXPECT_FALSE(PointsPopupShown());
    EXPECT_EQ(StoredPoint(uid), before + 5);
    runtime.AdvanceMillis(3100);
    EXPECT_FALSE(Offered()) << "an offer seconds old: none again";
    EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::Close);
    EXPECT_EQ(BackendEntries(uid).size(), 2u);
}

// A later entry of the day earns the monthly points when every day of the month has one, even
// with the week full too, else the weekly points for a full week. Another entry that day finds
// the award's cap reached: 0 points, no popup, and the robot still thanks.
TEST_F(MoodEntryTest, AFullWeekOrAFullMonthEarnsItsPointsOnceAndTheCapStillThanks) {
    const struct {
        int month, day; // Saturday 16 March 2024 ends the week from Sunday 10; Saturday 31 August ends its month
        int firstDay;   // the earlier entries run from here to the day before
        int32_t points;
    } cases[] = {{3, 16, 10, 20}, {8, 31, 1, 100}};
    for (const auto& c : cases) {
        StartClockAt(DateTimeExtension::MakeDateTime(2024, c.month, c.day, 10, 0));
        const std::string uid =
            NewUser("mood.full" + std::to_string(c.month) + "@example.com", foundation::BotGender::Male);
        LoadHome();
        std::vector<foundation::DateTime> days;
        for (int d = c.firstDay; d < c.day; ++d) days.push_back(DateTimeExtension::MakeDateTime(2024, c.month, d, 20, 0));
        days.push_back(DateTimeExtension::MakeDateTime(2024, c.month, c.day, 8, 0)); // the day's first entry
        Earlier(uid, days);
        const int32_t before = StoredPoint(uid);
        Enter("MoodProud", "ครบแล้ว");
        EXPECT_TRUE(PointsPopupShown()) << "day " << c.day;
        EXPECT_EQ(StoredPoint(uid), before + c.points) << "day " << c.day;
        ClosePopup();
        runtime.AdvanceMillis(7000);
        ASSERT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::Close);

        Enter("MoodNormal", "อีกครั้ง");
        EXPECT_FALSE(PointsPopupShown()) << "day " << c.day;
        EXPECT_TRUE(Thanked()) << "day " << c.day << ": a capped award still ends in thanks";
        EXPECT_EQ(StoredPoint(uid), before + c.points) << "day " << c.day;
        runtime.AdvanceMillis(3100);
        EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::Close) << "day " << c.day;
        Pod().LogOut();
    }
}

// The offer comes at most once an hour: a stamp 59 minutes old holds it back, one an hour old
// or one that cannot be read lets it show. Taken, it closes the flow and opens the mood step
// again 0.2 s later.
TEST_F(MoodEntryTest, TheOfferComesAtMostOnceAnHour) {
    NewUser("mood.stamp@example.com", foundation::BotGender::Female);
    LoadHome();
    using std::chrono::minutes;
    const struct {
        const char* stamp; // "" : minutes before now
        minutes age;
        bool offered;
    } cases[] = {{"", minutes(59), false}, {"", minutes(60), true}, {"12/3/2567 10:00:00", minutes(0), true}};
    for (const auto& c : cases) {
        if (*c.stamp) {
            platform::prefs::Preferences::Default().SetString(diary::DiaryThankyouPanel::OFFER_PREFERENCE, c.stamp);
        } else {
            foundation::PreferencesExtension::SetDateTime(diary::DiaryThankyouPanel::OFFER_PREFERENCE,
                                                          foundation::DeviceClock::Now() - c.age);
        }
        Enter("MoodNormal", "ทั่วไป");
        if (PointsPopupShown()) ClosePopup();
        runtime.AdvanceMillis(3100);
        EXPECT_EQ(Offered(), c.offered) << c.stamp << " " << c.age.count();
        EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(),
                  c.offered ? DiaryMoodState::DiaryThankYouPanel : DiaryMoodState::Close);
        if (!c.offered) continue;
        if (*c.stamp) {
            ASSERT_TRUE(Press(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::MOOD_AGAIN_BUTTON, false));
            EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::Close);
            runtime.AdvanceMillis(250);
            EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::DiaryEmoticonPanel);
        } else {
            runtime.AdvanceMillis(3100);
            EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::Close);
        }
    }
}

// A failed save and a failed award each take the busy overlay down and show the error with a
// retry: the failed save leaves the note step as it was and no entry anywhere; its retry saves
// the entry once; the award's retry credits the points with the popup.
TEST_F(MoodEntryTest, AFailedSaveOrAwardTakesTheOverlayDownAndItsRetryGoesOn) {
    const std::string uid = NewUser("mood.retry@example.com", foundation::BotGender::Female);
    LoadHome();
    const int32_t before = StoredPoint(uid);
    FillIn("MoodHappy", "ลองอีกที");
    connection->cancelDiary = true;
    ASSERT_TRUE(Press(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::SUBMIT_BUTTON, false));
    SeenDialog saveError = AwaitDialog();
    Settle(1);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::DiaryNotePanel);
    EXPECT_EQ(Flow().CurrentSelectReason.Value(), "เพื่อน") << "the step keeps what was entered";
    EXPECT_FALSE(Pod().LastDiary.Value());
    connection->cancelDiary = false;
    EXPECT_TRUE(BackendEntries(uid).empty());

    connection->failFunctions = true;
    ASSERT_FALSE(saveError.buttons.empty());
    ASSERT_TRUE(DialogProbe::Press(runtime, saveError.buttons.front()));
    SeenDialog awardError = AwaitDialog();
    Settle(1);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_EQ(Flow().CurrentDiaryMoodState.Value(), DiaryMoodState::DiaryThankYouPanel);
    EXPECT_EQ(BackendEntries(uid).size(), 1u);
    EXPECT_EQ(StoredPoint(uid), before);

    connection->failFunctions = false;
    ASSERT_FALSE(awardError.buttons.empty());
    ASSERT_TRUE(DialogProbe::Press(runtime, awardError.buttons.front()));
    ASSERT_TRUE(PumpUntil([&] { return PointsPopupShown(); }));
    EXPECT_EQ(StoredPoint(uid), before + 5);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_EQ(BackendEntries(uid).size(), 1u);
}
