// The home robot: the tap bonus once at the 5000th tap, continuing from a stored count, the
// completion listeners following the figure of the gender, and each cycle of an animation
// reported on the virtual clock.

#include "tests/home/HomeSceneFixture.h"

#include "home/robot/ClickBonus.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotPod.h"
#include "home/robot/RobotSkeletonPod.h"
#include "home/robot/RobotSkeletonView.h"
#include "home/robot/RobotView.h"
#include "platform/prefs/Preferences.h"
#include "platform/skeleton/SkeletonFigure.h"

namespace {

class RobotViewTest : public HomeSceneFixture {
protected:
    home::RobotView& Robot() { return *runtime.Scenes().FindObjectsOfType<home::RobotView>().front(); }
    void Tap(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(Press(home::RobotBuilder::CATEGORY, home::RobotBuilder::BONUS_BUTTON, false));
        }
        Settle();
    }
};

} // namespace

// A count of 4990 kept from an earlier run goes on from there: taps 4991 to 4999 earn nothing,
// the 5000th asks for the ClickBot points once, later taps only count.
TEST_F(RobotViewTest, TheFiveThousandthTapEarnsTheBonusOnce) {
    platform::prefs::Preferences::Default().SetInt(home::ClickBonus::KEY, 4990);
    const std::string uid = NewUser("taps@example.com", foundation::BotGender::Male);
    LoadHome();
    const int32_t before = StoredPoint(uid);
    Tap(9);
    EXPECT_EQ(Robot().ClickBonus(), 4999);
    EXPECT_EQ(StoredPoint(uid), before) << "the 4999th tap";
    Tap(1);
    EXPECT_EQ(StoredPoint(uid), before + 1) << "the 5000th tap";
    EXPECT_TRUE(PointsPopupShown());
    Tap(1);
    EXPECT_EQ(Robot().ClickBonus(), 5001);
    EXPECT_EQ(platform::prefs::Preferences::Default().GetInt(home::ClickBonus::KEY, 0), 5001);
    EXPECT_EQ(StoredPoint(uid), before + 1) << "the 5001st tap";
}

// Every cycle of a looping animation runs the completion action on the virtual clock; after a
// switch of gender only the new figure's completions reach it, and the pod holds the animation
// last asked for.
TEST_F(RobotViewTest, CompletionsFollowTheCurrentFigure) {
    NewUser("cycles@example.com", foundation::BotGender::Female);
    LoadHome();
    // The greeting's end plays Idle1 anew.
    runtime.AdvanceMillis(3000);
    Settle();
    home::RobotSkeletonView& skeleton = *Robot().SkeletonView();
    platform::skeleton::SkeletonFigure* female = skeleton.FemaleFigure();
    ASSERT_EQ(skeleton.SkeletonObject(), female);
    int cycles = 0;
    skeleton.PlayAnimation("Idle1", true, [&] { ++cycles; });
    runtime.Step();
    const float duration = female->Figure()->FindAnimation("Idle1")->duration;
    runtime.AdvanceMillis(duration * 3000 + 20);
    EXPECT_EQ(cycles, 3);

    Robot().SkeletonPod()->ChangeRobotGender(foundation::BotGender::Male);
    EXPECT_EQ(skeleton.SkeletonObject(), skeleton.MaleFigure());
    EXPECT_FALSE(female->GetSceneObject().ActiveInHierarchy());
    cycles = 0;
    female->SetAnimation(0, "Idle1", true); // the old figure, were it still heard
    bool helloEnded = false;
    auto wait = Robot().PlayAnimationAsync(home::RobotAnimationType::Hello, false).Subscribe([&](platform::rx::Unit) {
        helloEnded = true;
    });
    EXPECT_EQ(foundation::PodProvider::Instance().Get<home::RobotPod>().RobotCurrentAnimationState.Value(),
              home::RobotAnimationType::Hello);
    runtime.AdvanceMillis(skeleton.MaleFigure()->Figure()->FindAnimation("Hello")->duration * 1000 + 100);
    EXPECT_TRUE(helloEnded);
    EXPECT_EQ(cycles, 0);
    wait.Dispose();
}
