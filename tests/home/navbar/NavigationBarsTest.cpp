// The bars as a user meets them: each tab's section and its highlight, the floating mood button,
// the live balance, the history button, and SOS through the personal-data form exactly when the
// record lacks a telephone number or a citizen ID.

#include "tests/home/HomeSceneFixture.h"

#include "foundation/providers/PodProvider.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "help/advice/AdviceSectionBuilder.h"
#include "help/datagate/FillDataScreen.h"
#include "help/sos/SOSLayout.h"
#include "help/sostopics/SOSTopicScreen.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "home/navbar/NavigationBars.h"
#include "home/state/HomePod.h"
#include "home/tutorial/TutorialScreens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using home::BottomNavigationPanelView;
using home::HomeState;
using home::NavigationBars;

// Taps the navigation bars on the loaded home scene and compares three things after each move: the
// section state in the pod, the lit tab and the panels on screen. StartHome comes first in each
// test, since it creates the user, loads the scene and fills uid, which the SOS test needs to
// change the stored record. Taps go through Press, which lets the scene settle before anything is
// read. Several tests return to the home section between cases, so that each case starts from the
// same place.
class NavigationBarsTest : public HomeSceneFixture {
protected:
    void StartHome(const std::string& email) {
        uid = NewUser(email, foundation::BotGender::Male);
        LoadHome();
        // The result is ignored on purpose: Press returns false when no news is open, and that is
        // fine here.
        Press("News", "NewsClose");
    }
    // Finds the bar as the parent of the home tab's button; null when no such button has a parent.
    BottomNavigationPanelView* Bottom() {
        for (auto* button : platform::ui::UIRegistry::FindButtons(NavigationBars::CATEGORY, NavigationBars::HOME_TAB)) {
            if (auto* parent = button->GetSceneObject().Parent()) return parent->GetComponent<BottomNavigationPanelView>();
        }
        return nullptr;
    }
    // The one tab lit, or -1 when none is.
    int Lit() {
        int lit = -1;
        for (int tab = 0; tab < BottomNavigationPanelView::TAB_COUNT; ++tab) {
            if (Bottom()->IsSelected(static_cast<BottomNavigationPanelView::Tab>(tab))) {
                // Fails the test on a second lit tab but goes on, so the value returned is then
                // the last one lit.
                EXPECT_EQ(lit, -1) << "two tabs lit";
                lit = tab;
            }
        }
        return lit;
    }
    // Tests call this after opening a section without having to know whether a tutorial came up;
    // when none is visible it does nothing.
    void CloseAnyTutorial() {
        if (Visible(home::TutorialScreens::CATEGORY, home::TutorialScreens::PANEL)) {
            Press(home::TutorialScreens::CATEGORY, home::TutorialScreens::CLOSE_BUTTON);
        }
    }
    HomeState State() { return foundation::PodProvider::Instance().Get<home::HomePod>().homeState.Value(); }
    std::string uid;
};

} // namespace

TEST_F(NavigationBarsTest, EachTabOpensItsSectionAndIsTheOneLit) {
    StartHome("ploy.tabs@example.com");
    EXPECT_EQ(Lit(), BottomNavigationPanelView::Home);
    Shot("navbar_home");
    // The settings panel is registered under "Home", and the home section is recognised by its
    // mood button, which is shown nowhere else among these cases.
    const struct {
        const char* tab;
        HomeState state;
        int lit;
        const char* category;
        const char* shown;
    } cases[] = {
        {NavigationBars::QUIZ_TAB, HomeState::Quiz, BottomNavigationPanelView::Quiz, "Quiz", "QuizTopicPanel"},
        {NavigationBars::SETTINGS_TAB, HomeState::Settings, BottomNavigationPanelView::Setting, "Home", "SettingsPanel"},
        {NavigationBars::REWARD_TAB, HomeState::Reward, BottomNavigationPanelView::Reward, "Reward", "RewardListPanel"},
        {NavigationBars::STATS_TAB, HomeState::Stats, BottomNavigationPanelView::Stats, "Stats", "StatsPanel"},
        {NavigationBars::HOME_TAB, HomeState::Home, BottomNavigationPanelView::Home, NavigationBars::CATEGORY,
         NavigationBars::MOOD_BUTTON},
    };
    // The order matters: each section is left straight for the next one, and home comes last,
    // after the statistics.
    for (const auto& c : cases) {
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, c.tab)) << c.tab;
        CloseAnyTutorial();
        EXPECT_EQ(State(), c.state) << c.tab;
        EXPECT_EQ(Lit(), c.lit) << c.tab;
        EXPECT_TRUE(Visible(c.category, c.shown)) << c.tab;
        // The sections left are no longer on screen.
        if (c.state != HomeState::Quiz) {
            // Quiz is opened first, so each later case proves that it stays closed.
            EXPECT_FALSE(Visible("Quiz", "QuizTopicPanel")) << c.tab;
        }
        if (c.state != HomeState::Stats) {
            // Only the home case comes after the statistics, so that is where this check sees the
            // panel close.
            EXPECT_FALSE(Visible("Stats", "StatsPanel")) << c.tab;
        }
        Shot(std::string("navbar_") + c.tab);
    }
    // History from the statistics keeps the statistics lit; a mood entry lights none.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::STATS_TAB));
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::HISTORY_BUTTON));
    EXPECT_EQ(Lit(), BottomNavigationPanelView::Stats);
    // The floating button only on the home screen, where it covers no section's buttons.
    EXPECT_FALSE(Visible(NavigationBars::CATEGORY, NavigationBars::MOOD_BUTTON));
    // The mood button cannot be pressed from the history, so the home section has to be opened
    // first.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::HOME_TAB));
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::MOOD_BUTTON));
    CloseAnyTutorial();
    EXPECT_EQ(State(), HomeState::Mood);
    EXPECT_EQ(Lit(), -1);
    EXPECT_TRUE(Visible("Diary", "DiaryEmoticonPanel"));
}

TEST_F(NavigationBarsTest, TheBalanceIsShownAsPlainDigits) {
    StartHome("tong.point@example.com");
    // The value goes straight into the pod and the label is read with no frame in between, so the
    // bar has to update as the value changes. A grouped "1,250" would fail.
    foundation::PodProvider::Instance().Get<accounts::UserPod>().PointListerner.SetValue(1250);
    auto* point = platform::ui::UIRegistry::FindButtons(NavigationBars::CATEGORY, NavigationBars::HISTORY_BUTTON)
                      .front()->GetSceneObject().FindChild(NavigationBars::POINT_TEXT);
    EXPECT_EQ(point->GetComponent<platform::ui::Text>()->GetText(), "1250");
}

TEST_F(NavigationBarsTest, SOSAsksForThePersonalDataExactlyWhenTheRecordLacksThem) {
    StartHome("nam.sos@example.com");
    // A dash counts as a missing telephone number just as an empty text counts as a missing
    // citizen ID. With "-" and a full ID the form opens; with both filled in, the topics open
    // directly.
    const struct {
        const char* phone;
        const char* citizenID;
        bool form;
    } cases[] = {{"-", "1101700203450", true}, {"0812345678", "", true}, {"0812345678", "1101700203450", false}};
    for (const auto& c : cases) {
        embedded->Store().Merge("users/" + uid, {{"phoneNumber", platform::backend::Value(std::string(c.phone))},
                                                 {"citizenID", platform::backend::Value(std::string(c.citizenID))}});
        // The merge changes only the backend's store. The record is fetched again so that the app
        // decides on this case's values and not on those it already held.
        Result(Pod().GetUserData(true));
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::SOS_BUTTON)) << c.phone;
        EXPECT_EQ(Visible(help::SOSLayout::CATEGORY, help::FillDataScreen::SCREEN), c.form) << c.phone << "/" << c.citizenID;
        // Checking both screens in each case makes sure that exactly one of them opens.
        EXPECT_EQ(Visible(help::SOSLayout::CATEGORY, help::SOSTopicScreen::SCREEN), !c.form) << c.phone << "/" << c.citizenID;
        // Never stuck: the home tab leads out of either.
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::HOME_TAB));
        EXPECT_EQ(State(), HomeState::Home);
        EXPECT_FALSE(Visible(help::SOSLayout::CATEGORY, help::FillDataScreen::SCREEN)) << c.phone << "/" << c.citizenID;
        EXPECT_FALSE(Visible(help::SOSLayout::CATEGORY, help::SOSTopicScreen::SCREEN)) << c.phone << "/" << c.citizenID;
    }
}

TEST_F(NavigationBarsTest, EachSectionSitsBetweenTheBarsAndItsWayOutLeadsHome) {
    // Capturing starts before the scene is loaded, so messages logged while it is being built are
    // counted too.
    LogCapture log;
    StartHome("fah.back@example.com");
    EXPECT_EQ(log.Count("added twice"), 0u);
    auto corners = [](const char* category, const char* name) {
        return platform::ui::UIRegistry::FindViews(category, name)
            .front()->GetSceneObject().GetComponent<platform::ui::RectTransform>()->GetWorldCorners();
    };
    // The top bar is reached as the parent of the SOS button. Both bars are measured once and
    // serve for all the sections.
    const auto top = platform::ui::UIRegistry::FindButtons(NavigationBars::CATEGORY, NavigationBars::SOS_BUTTON)
                         .front()->GetSceneObject().Parent()->GetComponent<platform::ui::RectTransform>()->GetWorldCorners();
    const auto bottom = Bottom()->GetSceneObject().GetComponent<platform::ui::RectTransform>()->GetWorldCorners();
    // The back key on the section's first screen, or its own close where the screen has no way back.
    const struct {
        const char* tab;
        const char* category;
        const char* shown;
        const char* close;
    } cases[] = {
        {NavigationBars::QUIZ_TAB, "Quiz", "QuizTopicPanel", nullptr},
        {NavigationBars::STATS_TAB, "Stats", "StatsPanel", nullptr},
        {NavigationBars::SETTINGS_TAB, "Home", "SettingsPanel", nullptr},
        {NavigationBars::REWARD_TAB, "Reward", "RewardListPanel", "Close"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, c.tab)) << c.tab;
        CloseAnyTutorial();
        ASSERT_TRUE(Visible(c.category, c.shown)) << c.tab;
        const auto section = corners(c.category, c.shown);
        // Corner 0 is at the bottom left and corner 1 at the top left, with y growing upwards. If
        // the top bar's lower edge is at 880, a section reaching 880.3 passes and one reaching 881
        // fails; the half unit absorbs rounding.
        EXPECT_LE(section[1].y, top[0].y + 0.5f) << c.tab << ": under the top bar";
        EXPECT_GE(section[0].y, bottom[1].y - 0.5f) << c.tab << ": under the bottom bar";
        if (c.close) {
            ASSERT_TRUE(Press(c.category, c.close)) << c.tab;
        } else {
            // The key is only queued here, so frames have to run before it has an effect; Press in
            // the other branch settles by itself.
            runtime.GetInput().QueueBackKey();
            Settle();
        }
        EXPECT_FALSE(Visible(c.category, c.shown)) << c.tab;
        // Besides checking the way out, this guarantees that the next section is entered from
        // home.
        EXPECT_EQ(State(), HomeState::Home) << c.tab;
        EXPECT_EQ(Lit(), BottomNavigationPanelView::Home) << c.tab;
    }
}

TEST_F(NavigationBarsTest, AnArticleListLeftByATabIsGoneAndShowsAgainOnTheNextVisit) {
    StartHome("mek.advice@example.com");
    // The first visit is left with the article list still open. The second shows that this does
    // not keep the categories or the list from opening again.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::STATS_TAB)) << visit;
        CloseAnyTutorial();
        ASSERT_TRUE(Press("Stats", "AdviceButton")) << visit;
        EXPECT_TRUE(Visible("Advice", "AdviceCategoryPanel")) << visit;
        ASSERT_TRUE(Press("Advice", "AdviceCategory1")) << visit;
        EXPECT_TRUE(Visible("Advice", "AdviceListPanel")) << visit;
        // Advice has no tab of its own, so the statistics stay lit while it is open.
        EXPECT_EQ(Lit(), BottomNavigationPanelView::Stats) << visit;
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::REWARD_TAB)) << visit;
        CloseAnyTutorial();
        EXPECT_TRUE(Visible("Reward", "RewardListPanel")) << visit;
        EXPECT_FALSE(Visible("Advice", "AdviceListPanel")) << visit;
        // The categories were opened on the way to the list, so they too must be gone and not
        // reappear once the list closes.
        EXPECT_FALSE(Visible("Advice", "AdviceCategoryPanel")) << visit;
    }
}

TEST_F(NavigationBarsTest, AdviceEnteredFromElsewhereThanTheStatisticsIsLeftForHome) {
    StartHome("dao.advice@example.com");
    // Starting from the quiz gives the back button a section other than the statistics to come
    // from.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::QUIZ_TAB));
    CloseAnyTutorial();
    // Enters advice through the graph node, bypassing the button on the statistics panel. No Press
    // is involved, so the test has to settle by itself.
    foundation::HomeGraphStateController::Instance().GotoNodeByName(help::AdviceSectionBuilder::ENTER_NODE);
    Settle();
    ASSERT_TRUE(Visible("Advice", "AdviceCategoryPanel"));
    ASSERT_TRUE(Press("Advice", "AdviceCategoryBack"));
    EXPECT_FALSE(Visible("Advice", "AdviceCategoryPanel"));
    // Back leads to home, not to the quiz that was open before.
    EXPECT_EQ(State(), HomeState::Home);
    EXPECT_EQ(Lit(), BottomNavigationPanelView::Home);
}
