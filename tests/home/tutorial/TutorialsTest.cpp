// The tutorials as a user meets them: each feature's own once per user, kept in the record across
// a start of the scene, again at will from the settings' list, and the slideshow's pages.

#include "tests/home/HomeSceneFixture.h"

#include "foundation/providers/PodProvider.h"
#include "home/navbar/NavigationBars.h"
#include "home/tutorial/AllTutorialPanelView.h"
#include "home/tutorial/TutorialScreens.h"
#include "home/tutorial/TutorialsManager.h"
#include "home/tutorial/TutorialsPod.h"
#include "platform/ui/PageIndicator.h"

namespace {

using home::NavigationBars;
using home::TutorialScreens;

class TutorialsTest : public HomeSceneFixture {
protected:
    // Reads the stored record rather than the copy the app holds, and keeps the stored order,
    // which expectations such as 3, 0, 1 rely on. A record without the field gives an empty list.
    std::vector<int64_t> Seen(const std::string& uid) {
        std::vector<int64_t> seen;
        auto fields = StoredUserDocument(uid);
        if (auto found = fields.find("saveTutorial"); found != fields.end()) {
            for (const auto& value : found->second.AsArray()) seen.push_back(value.AsInt());
        }
        return seen;
    }
    bool TutorialShown() { return Visible(TutorialScreens::CATEGORY, TutorialScreens::PANEL); }
    // Visible cannot tell one open panel from two, so this counts them. Panels that are inactive
    // or already waiting to be destroyed are left out, as a closed one can still be registered.
    int TutorialsOpen() {
        int open = 0;
        for (auto* view : platform::ui::UIRegistry::FindViews(TutorialScreens::CATEGORY, TutorialScreens::PANEL)) {
            if (view->GetSceneObject().ActiveInHierarchy() && !view->GetSceneObject().IsPendingDestroy()) ++open;
        }
        return open;
    }
    void CloseTutorial() { ASSERT_TRUE(Press(TutorialScreens::CATEGORY, TutorialScreens::CLOSE_BUTTON)); }
    // Signs a new user in before the scene loads and keeps the uid for the later checks of the
    // record. The result of pressing NewsClose is ignored, so a start without the news panel is
    // fine too.
    void StartHome(const std::string& email) {
        uid = NewUser(email, foundation::BotGender::Female);
        LoadHome();
        Press("News", "NewsClose");
    }
    std::string uid;
};

} // namespace

TEST_F(TutorialsTest, EachFeatureShowsItsTutorialOncePerUserAcrossAStart) {
    StartHome("ploy.tutorial@example.com");
    // Two taps before anything answers still show it once.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::QUIZ_TAB, false));
    // This tap comes before Settle, while the first is still unanswered. Two openings would show
    // as a count of 2, or as 3 stored twice.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::QUIZ_TAB, false));
    Settle();
    EXPECT_EQ(TutorialsOpen(), 1);
    EXPECT_EQ(Seen(uid), (std::vector<int64_t>{3}));
    Shot("tutorial_quiz");
    CloseTutorial();
    EXPECT_FALSE(TutorialShown());
    // The same tab again: 3 is now in the seen list, so the tab opens without its tutorial.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::QUIZ_TAB));
    EXPECT_FALSE(TutorialShown());

    // The floating button is on the home screen.
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::HOME_TAB));
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::MOOD_BUTTON));
    ASSERT_TRUE(TutorialShown());
    CloseTutorial();
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::STATS_TAB));
    ASSERT_TRUE(TutorialShown());
    CloseTutorial();
    // Indices are added in the order the features were first opened: 3 for the quiz, 0 for the
    // mood button, 1 for the stats.
    EXPECT_EQ(Seen(uid), (std::vector<int64_t>{3, 0, 1}));

    // A new start of the scene reads the seen list from the record.
    LoadHome();
    Press("News", "NewsClose");
    for (const char* button : {NavigationBars::QUIZ_TAB, NavigationBars::STATS_TAB, NavigationBars::HOME_TAB,
                               NavigationBars::MOOD_BUTTON}) {
        ASSERT_TRUE(Press(NavigationBars::CATEGORY, button)) << button;
        EXPECT_FALSE(TutorialShown()) << button;
    }
    EXPECT_EQ(Seen(uid), (std::vector<int64_t>{3, 0, 1}));
}

// The merge goes straight to the backend's store, behind the record the app loaded at its start.
// The reward tab's tutorial is index 2, so a check against the held record alone would show it,
// and an unchecked append would leave 2, 2.
TEST_F(TutorialsTest, SeenOnAnotherDeviceMeanwhileIsNeitherShownNorStoredTwice) {
    StartHome("tong.tutorial@example.com");
    // The held record still has no seen list; the backend's has.
    embedded->Store().Merge("users/" + uid, {{"saveTutorial", platform::backend::Value(platform::backend::ValueArray{
                                                                  platform::backend::Value(int64_t{2})})}});
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::REWARD_TAB));
    EXPECT_FALSE(TutorialShown());
    EXPECT_EQ(Seen(uid), (std::vector<int64_t>{2}));
}

TEST_F(TutorialsTest, AnIndexOutsideTheListIsIgnored) {
    StartHome("nam.tutorial@example.com");
    home::TutorialsManager* manager = home::TutorialsManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The list has five entries, 0 to 4, so 5 is the first index past its end. Both values of the
    // flag are tried, as neither may open a panel or add to the record.
    for (int index : {-1, 5, 99}) {
        manager->ShowTutorials(index, false);
        manager->ShowTutorials(index, true);
        Settle();
        EXPECT_FALSE(TutorialShown()) << index;
    }
    EXPECT_TRUE(Seen(uid).empty());
}

TEST_F(TutorialsTest, TheSettingsListShowsAnyTutorialWithoutRecordingIt) {
    StartHome("fah.tutorial@example.com");
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::SETTINGS_TAB));
    ASSERT_TRUE(Press("Settings", "Tutorial"));
    ASSERT_TRUE(Visible(TutorialScreens::CATEGORY, TutorialScreens::LIST_PANEL));
    Shot("tutorial_list");
    // Entered twice, the entries are made once.
    ASSERT_TRUE(Press(TutorialScreens::CATEGORY, TutorialScreens::LIST_BACK_BUTTON));
    ASSERT_TRUE(Press("Settings", "Tutorial"));
    auto* list = platform::ui::UIRegistry::FindViews(TutorialScreens::CATEGORY, TutorialScreens::LIST_PANEL)
                     .front()->GetSceneObject().GetComponent<home::AllTutorialPanelView>();
    ASSERT_NE(list, nullptr);
    // Entries made anew on the second visit would give ten children here.
    EXPECT_EQ(list->cellParent->Children().size(), 5u);

    // Entry2 is the tutorial the reward tab shows. Opening it from the list stores nothing, so the
    // tab still shows it afterwards as a first visit, and only then is 2 recorded.
    ASSERT_TRUE(Press(TutorialScreens::CATEGORY, "Entry2"));
    ASSERT_TRUE(TutorialShown());
    CloseTutorial();
    EXPECT_TRUE(Seen(uid).empty());
    ASSERT_TRUE(Press(NavigationBars::CATEGORY, NavigationBars::REWARD_TAB));
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(Seen(uid), (std::vector<int64_t>{2}));
}

TEST_F(TutorialsTest, ADotPerSlideOnlyWhenThereAreSeveral) {
    StartHome("mint.tutorial@example.com");
    home::TutorialsManager* manager = home::TutorialsManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Index 0 has several slides and gets three dots. Index 4 gets none at all, not a single dot,
    // and its indicator is switched off.
    const struct {
        int index;
        size_t dots;
        bool indicator;
    } cases[] = {{0, 3, true}, {4, 0, false}};
    for (const auto& c : cases) {
        manager->ShowTutorials(c.index, true);
        Settle();
        ASSERT_TRUE(TutorialShown()) << c.index;
        // The last registered view is taken because the panel closed on the previous pass may
        // still be in the registry, and its dots would be the wrong ones.
        auto* view = platform::ui::UIRegistry::FindViews(TutorialScreens::CATEGORY, TutorialScreens::PANEL).back();
        auto* dots = view->GetSceneObject().FindChild("Card")->FindChild("TutorialsPagination");
        EXPECT_EQ(dots->Children().size(), c.dots) << c.index;
        EXPECT_EQ(dots->GetComponent<platform::ui::PageIndicator>()->IsEnabled(), c.indicator) << c.index;
        if (c.index == 0) Shot("tutorial_diary");
        CloseTutorial();
    }
}

TEST_F(TutorialsTest, TheListsBackgroundsTakeTheirTurns) {
    StartHome("bee.tutorial@example.com");
    auto* view = platform::ui::UIRegistry::FindViews(TutorialScreens::CATEGORY, TutorialScreens::LIST_PANEL)
                     .front()->GetSceneObject().GetComponent<home::AllTutorialPanelView>();
    ASSERT_NE(view, nullptr);
    // Each background carries its own index as its alpha, so the order in which they are handed
    // out can be read back as plain numbers.
    for (int i = 0; i < home::AllTutorialPanelView::BACKGROUND_COUNT; ++i) {
        view->cellBackground[static_cast<size_t>(i)] = {0, 0, 0, static_cast<float>(i)};
    }
    // The turn counter starts from 0 whatever the scene has already taken. Seven draws over five
    // backgrounds then wrap after 4, ending in 0, 1.
    view->cellBackgroundCount = 0;
    std::vector<float> taken;
    for (int i = 0; i < 7; ++i) taken.push_back(view->NextBackground().a);
    EXPECT_EQ(taken, (std::vector<float>{0, 1, 2, 3, 4, 0, 1}));
}
