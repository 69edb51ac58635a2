// The home scene's root as a signed-in user meets it: the reads in their order, the text variant,
// the robot of the user's gender at every start of the scene, and a failed read that holds every
// panel back until its retry.

#include "tests/home/HomeSceneFixture.h"

#include "foundation/database/PreferencesExtension.h"
#include "foundation/localisation/LocalizationPackage.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/AppScenes.h"
#include "home/bubble/TextBubblePod.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotPod.h"
#include "home/robot/RobotSkeletonView.h"
#include "home/robot/RobotView.h"
#include "platform/skeleton/SkeletonFigure.h"

#include <algorithm>

namespace {

class HomeSceneTest : public HomeSceneFixture {
protected:
    // Found by its view, which is hidden (its object inactive) until the robot is shown.
    home::RobotView* Robot() {
        for (auto* view : platform::ui::UIRegistry::FindViews(home::RobotBuilder::CATEGORY, home::RobotBuilder::VIEW_NAME)) {
            if (auto* robot = view->GetSceneObject().GetComponent<home::RobotView>()) return robot;
        }
        return nullptr;
    }
    bool RobotShown() { return Visible(home::RobotBuilder::CATEGORY, home::RobotBuilder::VIEW_NAME); }
    bool FemaleFigureShown() {
        home::RobotSkeletonView* skeleton = Robot() ? Robot()->SkeletonView() : nullptr;
        return skeleton && skeleton->FemaleFigure()->GetSceneObject().ActiveInHierarchy() &&
               !skeleton->MaleFigure()->GetSceneObject().ActiveInHierarchy();
    }
};

} // namespace

// Each start of the scene in one run shows the robot of the signed-in user, in that user's text
// variant: a female user, then, after a sign-out, a male one.
TEST_F(HomeSceneTest, EveryStartShowsTheRobotOfTheSignedInUser) {
    NewUser("ploy.home@example.com", foundation::BotGender::Female);
    LoadHome();
    ASSERT_TRUE(RobotShown());
    EXPECT_TRUE(FemaleFigureShown());
    EXPECT_EQ(foundation::LocalizationPackage::Instance().CurrentLanguage(), "Female");
    EXPECT_EQ(Robot()->SkeletonView()->SkeletonObject()->CurrentAnimation(), "Hello") << "the greeting";
    runtime.AdvanceMillis(3000);
    Settle();
    // After the greeting the day's first check offers the mood entry, pointing at it.
    EXPECT_EQ(Robot()->SkeletonView()->SkeletonObject()->CurrentAnimation(), "Suggest");
    EXPECT_TRUE(foundation::PreferencesExtension::GetBool(accounts::UserPod::IS_LOGIN));
    Shot("home_female");

    Pod().LogOut();
    NewUser("tong.home@example.com", foundation::BotGender::Male);
    LoadHome();
    EXPECT_TRUE(RobotShown()) << "the pod still held Open from the first start";
    EXPECT_FALSE(FemaleFigureShown());
    EXPECT_EQ(foundation::LocalizationPackage::Instance().CurrentLanguage(), "Male");
    Shot("home_male");
}

// The diary pull gates everything after it: while it fails no panel is initialised, and its
// retry runs the sequence on from there.
TEST_F(HomeSceneTest, AFailedDiaryPullInitialisesNoPanelUntilItsRetrySucceeds) {
    NewUser("fail.home@example.com", foundation::BotGender::Female);
    connection->cancelDiary = true;
    LoadHome();
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(RobotShown());
    ASSERT_TRUE(Robot());
    EXPECT_EQ(Robot()->textBubblePod, nullptr) << "the robot was initialised";
    EXPECT_FALSE(foundation::PreferencesExtension::GetBool(accounts::UserPod::IS_LOGIN));
    ASSERT_FALSE(dialogs[0].buttons.empty());

    connection->cancelDiary = false;
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.front()));
    Settle();
    EXPECT_TRUE(RobotShown());
    EXPECT_NE(Robot()->textBubblePod, nullptr);
    EXPECT_TRUE(foundation::PreferencesExtension::GetBool(accounts::UserPod::IS_LOGIN));
}

// The reads run one after another in their order: the point history, this month's diaries, then
// (the record being held) the fresh read of the user record and the live point listener.
TEST_F(HomeSceneTest, TheStartUpReadsRunInTheirOrder) {
    const std::string uid = NewUser("order.home@example.com", foundation::BotGender::Female);
    const std::size_t earlier = connection->Reads().size();
    LoadHome();
    std::vector<std::string> reads = connection->Reads();
    reads.erase(reads.begin(), reads.begin() + static_cast<std::ptrdiff_t>(earlier));
    auto first = [&](const std::string& read) {
        auto found = std::find(reads.begin(), reads.end(), read);
        EXPECT_NE(found, reads.end()) << read;
        return found - reads.begin();
    };
    const auto history = first("query users/" + uid + "/userHistoryPoints");
    const auto diaries = first("query users/" + uid + "/diaryList");
    const auto record = first("get users/" + uid);
    const auto points = first("listen users/" + uid);
    EXPECT_LT(history, diaries);
    EXPECT_LT(diaries, record);
    EXPECT_LT(diaries, points);
}

// A start-up step's dialog never leaves a dead screen: beside the retry, its cancel signs out
// and leads to the login scene.
TEST_F(HomeSceneTest, CancellingAFailedStartUpReadLeadsToTheLoginScene) {
    foundation::AppScenes::Register(runtime);
    NewUser("cancel.home@example.com", foundation::BotGender::Male);
    connection->failDiary = true;
    LoadHome();
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(dialogs[0].buttons.size(), 2u) << "a retry and a way out";
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.back()));
    ASSERT_TRUE(PumpUntil([&] { return runtime.Scenes().ActiveSceneName() == foundation::AppScenes::LOGIN_SCENE; }));
    EXPECT_FALSE(App().Auth().CurrentUser()) << "signed out";
    EXPECT_FALSE(foundation::PreferencesExtension::GetBool(accounts::UserPod::IS_LOGIN));
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
}
