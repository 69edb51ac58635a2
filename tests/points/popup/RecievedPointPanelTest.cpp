/*
 * Drives the received-point popup through its timed life and checks what the user sees and hears
 * and what the caller's stream reports. Open subscribes and records the callback, value, error and
 * completion, while Seconds moves the time on, so the checks depend on the running sum of the
 * waits since Open. The popup ends either by its own timer or by the confirm button, and both have
 * to leave the floating text and star box ready for the next opening. A scene without the popup
 * has to end in an error instead.
 */
#include "RecievedPointPanelFixture.h"

#include "foundation/localisation/LocalizeManager.h"
#include "points/popup/AnimationStateMachine.h"
#include "points/rewards/RewardTextExtension.h"

namespace {

class RecievedPointPanelTest : public RecievedPointPanelFixture {
protected:
    // The show animation ends at about 1.51 s: star box 0.25, box 0.26, text 0.3 + 0.2 + 0.5.
    static constexpr double SHOW_END = 1.51;
    // The popup stays open for two seconds after the show animation, so hiding starts at about
    // 3.51 s.
    static constexpr double HIDE_START = SHOW_END + 2.0;
};

TEST_F(RecievedPointPanelTest, ShowsThePointsWithTheSoundAndClosesByItself) {
    // Creating the stream must have no effect of its own. This one is never subscribed to, and
    // half a second later the popup is still hidden and silent.
    auto stream = Panel().ShowRecievedPointPanel(5);
    Seconds(0.5);
    EXPECT_TRUE(StarBox().IsHidden()) << "nothing happens before the subscription";
    EXPECT_EQ(PointSounds(), 0u);

    auto opening = Open(5);
    EXPECT_TRUE(Panel().IsInit());
    EXPECT_TRUE(View().IsShow());
    EXPECT_EQ(View().descriptionText->GetText(),
              points::RewardTextExtension::Format(
                  foundation::LocalizeManager::GetLocalize(points::RecievedPointPanelView::DESCRIPTION_KEY), {"5"}));
    EXPECT_NE(View().descriptionText->GetText().find("5"), std::string::npos);
    Seconds(0.3);
    EXPECT_EQ(PointSounds(), 1u) << "the sound plays when the star box has shown";
    // Now at 0.7 s. The boxes take 0.25 + 0.26 = 0.51 s, so the floating text is about 0.19 s into
    // its one second.
    Seconds(0.4);
    EXPECT_TRUE(PlusScore().GetSceneObject().ActiveSelf());
    EXPECT_EQ(PlusScore().GetText(), "+5");
    EXPECT_GT(PlusScore().GetColor().a, 0.0f);
    // Brings the time to 1.61 s, just past SHOW_END.
    Seconds(SHOW_END - 0.7 + 0.1);
    EXPECT_FALSE(PlusScore().GetSceneObject().ActiveSelf()) << "the text is back before the auto-close";
    EXPECT_EQ(PlusScore().GetSceneObject().LocalPosition(), Animation().TextOldPosition());
    EXPECT_EQ(Animation().descriptionAnimator->TriggerCount("Show"), 1);
    // Brings the time to 3.41 s, 0.1 s before hiding starts, so the popup must still be open.
    Seconds(HIDE_START - SHOW_END - 0.2);
    EXPECT_FALSE(opening->completed);
    EXPECT_TRUE(View().IsShow());
    // At 4.01 s the hide has had half a second to finish, and only then does the stream complete.
    Seconds(0.6);
    EXPECT_TRUE(opening->completed);
    EXPECT_EQ(opening->events, (std::vector<std::string>{"callback", "value"}));
    EXPECT_TRUE(StarBox().IsHidden());
    EXPECT_TRUE(Animation().boxAnimator->GetBool("Reset"));
    EXPECT_FALSE(Animation().IsSunshinePlaying());
    EXPECT_FALSE(Animation().sunshineImage->GetSceneObject().ActiveSelf());
    EXPECT_EQ(PointSounds(), 1u);
}

TEST_F(RecievedPointPanelTest, ConfirmDuringTheFloatingTextClosesAtOnce) {
    auto opening = Open(12);
    Seconds(0.7);
    ASSERT_TRUE(PlusScore().GetSceneObject().ActiveSelf());
    // No time passes between the tap and the checks, so the close can't be the animated one.
    Tap(Confirm());
    EXPECT_TRUE(opening->completed);
    EXPECT_EQ(opening->events, (std::vector<std::string>{"callback", "value"}));
    EXPECT_FALSE(PlusScore().GetSceneObject().ActiveSelf());
    EXPECT_EQ(PlusScore().GetSceneObject().LocalPosition(), Animation().TextOldPosition());
    EXPECT_TRUE(StarBox().IsHidden());
    EXPECT_FALSE(View().IsShow());
    // The auto-close and the rest of the animation never come.
    Seconds(4);
    EXPECT_EQ(opening->events.size(), 2u);
    // In a full run this trigger has fired once by 1.61 s. Zero here shows that the steps after
    // the floating text were cancelled and not merely hidden.
    EXPECT_EQ(Animation().descriptionAnimator->TriggerCount("Show"), 0);
    EXPECT_FALSE(PlusScore().GetSceneObject().ActiveSelf());
}

TEST_F(RecievedPointPanelTest, ConfirmDuringTheAnimatedHideDoesNothing) {
    // With false as the second argument the events below hold no "callback", only the value.
    auto opening = Open(3, false);
    // At 3.56 s the view already counts as not shown while the stream is still open. A confirm in
    // this gap must neither complete it early nor send a second value.
    Seconds(HIDE_START + 0.05);
    ASSERT_FALSE(View().IsShow());
    ASSERT_FALSE(opening->completed);
    View().confirmButton->Invoke();
    EXPECT_FALSE(opening->completed);
    Seconds(0.4);
    EXPECT_TRUE(opening->completed);
    EXPECT_EQ(opening->events, (std::vector<std::string>{"value"}));
    EXPECT_EQ(opening->error, nullptr);
}

TEST_F(RecievedPointPanelTest, OpensAgainFromTheStart) {
    auto first = Open(5);
    Seconds(0.3);
    // The tap comes at 0.3 s, after the first sound at 0.25 s, so the second opening brings the
    // count to two.
    Tap(Confirm());
    ASSERT_TRUE(first->completed);
    auto second = Open(7);
    Seconds(0.7);
    EXPECT_EQ(PointSounds(), 2u);
    EXPECT_EQ(PlusScore().GetText(), "+7");
    EXPECT_TRUE(PlusScore().GetSceneObject().ActiveSelf());
    Seconds(HIDE_START);
    EXPECT_TRUE(second->completed);
    // The second run must not report to the first subscriber, whose callback and value stay the
    // only two events.
    EXPECT_EQ(first->events.size(), 2u);
}

TEST_F(RecievedPointPanelTest, ASceneWithoutThePopupFailsTheStream) {
    LogCapture logs;
    LoadScene(EMPTY_SCENE);
    auto opening = Open(5);
    EXPECT_FALSE(Panel().IsInit());
    EXPECT_NE(opening->error, nullptr);
    EXPECT_FALSE(opening->completed);
    EXPECT_GT(logs.Count("ReceivedPoint"), 0u);
}

} // namespace
