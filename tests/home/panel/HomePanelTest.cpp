// The home panel on the real home scene: the greeting by the time of day once per sign-in, ended
// by a tap or after three seconds, and the idle bonus after ten uninterrupted minutes in the home
// section, with its award.

#include "tests/home/HomeSceneFixture.h"

#include "accounts/settings/LogOutHooks.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/panel/HomePanelBuilder.h"
#include "home/panel/HomePanelView.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotPod.h"
#include "home/state/HomePod.h"

namespace {

using foundation::DateTimeExtension;
using home::HomePanelBuilder;

class HomePanelTest : public HomeSceneFixture {
protected:
    home::TextBubblePod& Bubble() { return foundation::PodProvider::Instance().Get<home::TextBubblePod>(); }
    home::HomePod& Home() { return foundation::PodProvider::Instance().Get<home::HomePod>(); }
    bool BubbleOpen() {
        return Bubble().TextCurrentBubblePanelState.Value() == home::TextBubblePanelState::Open;
    }
    home::RobotAnimationType Animation() {
        return foundation::PodProvider::Instance().Get<home::RobotPod>().RobotCurrentAnimationState.Value();
    }
    std::string Expected(const char* key) {
        std::string text = foundation::LocalizeManager::GetLocalize(key);
        return text.replace(text.find("{0}"), 3, Pod().GetUserBean()->nickName);
    }
    home::HomePanelView& Panel() {
        return *runtime.Scenes().FindObjectsOfType<home::HomePanelView>().front();
    }
    bool BonusShown() { return Visible(HomePanelBuilder::CATEGORY, HomePanelBuilder::BONUS_BUTTON); }
    void Minutes(double minutes) {
        runtime.AdvanceMillis(minutes * 60'000);
        runtime.Step();
    }
    // A login already recorded today: the robot's suggestions, which speak through the same
    // bubble, have nothing to offer when the greeting ends.
    void NoSuggestion() { Result(Pod().SaveLogin()); }
    void Leave() {
        Home().ChangeState(home::HomeState::Stats);
        runtime.Step();
    }
    void Return() {
        Home().ChangeState(home::HomeState::Home);
        runtime.Step();
    }
};

} // namespace

// The first start of a run greets at once; after a sign-out the next sign-in greets from the
// panel's check. Each by the hour, with the nickname, until three seconds have passed.
TEST_F(HomePanelTest, TheRobotGreetsByTheTimeOfDayOnceAfterEachSignIn) {
    struct Case {
        int hour, minute;
        const char* key;
    };
    const Case cases[] = {{5, 59, "greeting_evening_text"},
                          {6, 0, "greeting_morning_text"},
                          {12, 0, "greeting_afternoon_text"},
                          {18, 0, "greeting_evening_text"}};
    for (const Case& c : cases) {
        StartClockAt(DateTimeExtension::MakeDateTime(2024, 3, 12, c.hour, c.minute));
        NewUser("greet" + std::to_string(c.hour) + "@example.com", foundation::BotGender::Female);
        NoSuggestion();
        LoadHome();
        EXPECT_TRUE(BubbleOpen()) << c.key;
        EXPECT_EQ(Bubble().Text.Value(), Expected(c.key));
        EXPECT_EQ(Animation(), home::RobotAnimationType::Hello);
        runtime.AdvanceMillis(3000);
        runtime.Step();
        EXPECT_FALSE(BubbleOpen()) << c.key << ": three seconds";
        EXPECT_EQ(Bubble().Text.Value(), "");
        EXPECT_EQ(Home().homeActionState.Value(), home::HomeActionState::None);
        EXPECT_EQ(Animation(), home::RobotAnimationType::Idle1);

        // Back from another section: no second greeting.
        Leave();
        Return();
        Settle();
        EXPECT_FALSE(BubbleOpen()) << c.key << ": greeted again";
        EXPECT_EQ(Home().homeActionState.Value(), home::HomeActionState::None);
        // As the settings' log-out does it.
        accounts::LogOutHooks::Run();
        Pod().LogOut();
    }
}

// A tap on the robot ends the greeting at once; the three seconds then end nothing more, so what
// the robot says next stays in its bubble.
TEST_F(HomePanelTest, ATapOnTheRobotEndsTheGreetingOnce) {
    NewUser("tap.greet@example.com", foundation::BotGender::Male);
    NoSuggestion();
    LoadHome();
    ASSERT_TRUE(BubbleOpen());
    ASSERT_TRUE(Press(home::RobotBuilder::CATEGORY, home::RobotBuilder::BONUS_BUTTON, false));
    EXPECT_FALSE(BubbleOpen());
    EXPECT_EQ(Home().homeActionState.Value(), home::HomeActionState::None);
    Bubble().SetText("next");
    Bubble().SetTextBubblePanelState(home::TextBubblePanelState::Open);
    runtime.AdvanceMillis(3500);
    runtime.Step();
    EXPECT_TRUE(BubbleOpen());
    EXPECT_EQ(Bubble().Text.Value(), "next");
    // Outside the greeting a tap leaves the bubble alone.
    ASSERT_TRUE(Press(home::RobotBuilder::CATEGORY, home::RobotBuilder::BONUS_BUTTON, false));
    EXPECT_TRUE(BubbleOpen());
}

// Ten uninterrupted minutes: nine, a visit elsewhere, and the ten start again from the return.
// The first tap of the day earns the Idle points with the popup; the next bonus that day, capped,
// goes without one.
TEST_F(HomePanelTest, TheIdleBonusComesAfterTenMinutesInTheHomeSection) {
    const std::string uid = NewUser("idle@example.com", foundation::BotGender::Female);
    LoadHome();
    EXPECT_TRUE(foundation::PreferencesExtension::GetBool(accounts::UserPod::IS_LOGIN));
    Minutes(9);
    EXPECT_FALSE(BonusShown());
    Leave();
    Minutes(5);
    Return();
    Minutes(9.98);
    EXPECT_FALSE(BonusShown()) << "counted from before the visit";
    Leave();
    Minutes(1);
    EXPECT_FALSE(BonusShown()) << "left at 9:59";
    Return();
    Minutes(10.01);
    ASSERT_TRUE(BonusShown());
    Minutes(3);
    EXPECT_TRUE(BonusShown()) << "taps and time keep it";

    const int32_t before = StoredPoint(uid);
    ASSERT_TRUE(Press(HomePanelBuilder::CATEGORY, HomePanelBuilder::BONUS_BUTTON));
    EXPECT_EQ(StoredPoint(uid), before + 2);
    EXPECT_TRUE(PointsPopupShown());
    EXPECT_TRUE(BonusShown()) << "until the popup closes";
    Shot("idle_bonus_popup");
    ASSERT_TRUE(Press(points::RecievedPointPanelBuilder::BUTTON_CATEGORY,
                      points::RecievedPointPanelBuilder::CONFIRM_BUTTON));
    Settle();
    EXPECT_FALSE(BonusShown());

    Leave();
    Return();
    Minutes(10.01);
    ASSERT_TRUE(BonusShown());
    ASSERT_TRUE(Press(HomePanelBuilder::CATEGORY, HomePanelBuilder::BONUS_BUTTON));
    EXPECT_EQ(StoredPoint(uid), before + 2) << "the Idle rule allows one a day";
    EXPECT_FALSE(PointsPopupShown());
    EXPECT_FALSE(BonusShown());
}

// A failed award keeps the bonus, with the error's dialog and its retry.
TEST_F(HomePanelTest, AFailedBonusAwardKeepsTheBonusForItsRetry) {
    const std::string uid = NewUser("idle.fail@example.com", foundation::BotGender::Male);
    LoadHome();
    Minutes(10.01);
    ASSERT_TRUE(BonusShown());
    connection->failFunctions = true;
    const int32_t before = StoredPoint(uid);
    ASSERT_TRUE(Press(HomePanelBuilder::CATEGORY, HomePanelBuilder::BONUS_BUTTON));
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(BonusShown());
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    connection->failFunctions = false;
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.front()));
    Settle();
    EXPECT_EQ(StoredPoint(uid), before + 2);
}
