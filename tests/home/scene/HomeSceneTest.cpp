// The home scene's root as a signed-in user meets it: the reads in their order, the text variant,
// the robot of the user's gender at every start of the scene, and a failed read that holds every
// panel back until its retry.

#include "tests/home/HomeSceneFixture.h"

#include "foundation/database/PreferencesExtension.h"
#include "foundation/localisation/LocalizationPackage.h"
#include "foundation/providers/PodProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotPod.h"
#include "home/robot/RobotSkeletonView.h"
#include "home/robot/RobotView.h"
#include "platform/skeleton/SkeletonFigure.h"

namespace {

class HomeSceneTest : public HomeSceneFixture {
protected:
    home::RobotView* Robot() {
        auto robots = runtime.Scenes().FindObjectsOfType<home::RobotView>();
        return robots.empty() ? nullptr : robots.front();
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
    EXPECT_EQ(Robot()->SkeletonView()->SkeletonObject()->CurrentAnimation(), "Idle1");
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
