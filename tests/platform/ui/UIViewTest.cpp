/*
 * Checks the life of a UI view: showing and hiding, at once or animated on the runtime's clock,
 * the finished events that follow, and lookup by category and name. MakeView hooks both finished
 * events to one log, so a test reads the order of events from it and clears it when the setup has
 * added entries of its own. Animated changes need the clock advanced before their end state and
 * event appear.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

#include <vector>

using namespace platform::ui;

class UIViewTest : public UiFixture {
protected:
    UIView& MakeView(const std::string& category, const std::string& name) {
        SceneObject& object = Place(canvasObject, category + "/" + name, 0, 0, 1080, 1920);
        auto& view = object.AddComponent<UIView>();
        view.SetCategoryAndName(category, name);
        view.OnShowFinished().AddListener([this] { log.push_back("shown"); });
        view.OnHideFinished().AddListener([this] { log.push_back("hidden"); });
        return view;
    }
    std::vector<std::string> log;
};

TEST_F(UIViewTest, FinishedEventsComeAtOnceWhenThereIsNothingToAnimate) {
    UIView& view = MakeView("Home", "Panel");
    view.Hide(true);
    EXPECT_EQ(view.State(), UIViewState::Hidden);
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf()) << "a hidden view is inactive";
    // Drops whatever the setup hide logged, so the entries below come from the calls below.
    log.clear();

    view.Hide();
    EXPECT_EQ(log, std::vector<std::string>{"hidden"}) << "hiding a hidden view";
    view.Show(true);
    view.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden", "shown", "shown"})) << "instant show, then a visible view";
    EXPECT_TRUE(view.GetSceneObject().ActiveSelf());

    // A new view switched off by its builder, never hidden: showing it shows it.
    UIView& fresh = MakeView("Home", "Fresh");
    fresh.GetSceneObject().SetActive(false);
    fresh.Show();
    EXPECT_TRUE(fresh.IsVisible());
    EXPECT_TRUE(fresh.GetSceneObject().ActiveSelf());
}

TEST_F(UIViewTest, ShowAndHideAnimateOnTheClockAndEndInTheirStates) {
    UIView& view = MakeView("Dialog", "Box");
    view.SetShowAnimation(UIViewAnimation::FadeScale({0, 0}));
    view.Hide(true);
    log.clear();

    view.Show();
    EXPECT_EQ(view.State(), UIViewState::Showing);
    // Part way through: 100 ms leaves the fade unfinished, and the further 200 ms below are enough
    // to end it.
    runtime.AdvanceMillis(100);
    EXPECT_EQ(view.State(), UIViewState::Showing);
    float alpha = CanvasGroup::Of(view.GetSceneObject()).Alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(view.GetSceneObject().LocalScale().x, 0.0f);
    EXPECT_TRUE(log.empty());
    runtime.AdvanceMillis(200);
    EXPECT_EQ(view.State(), UIViewState::Visible);
    EXPECT_EQ(CanvasGroup::Of(view.GetSceneObject()).Alpha(), 1.0f);
    EXPECT_EQ(view.GetSceneObject().LocalScale(), (Vector2{1, 1}));
    EXPECT_EQ(log, std::vector<std::string>{"shown"});

    // No hide animation was set on this view, yet a hide without the instant flag still passes
    // through Hiding and takes time.
    view.Hide();
    EXPECT_EQ(view.State(), UIViewState::Hiding);
    view.Hide(); // already on its way: no second event
    runtime.AdvanceMillis(300);
    EXPECT_EQ(view.State(), UIViewState::Hidden);
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(UIViewTest, AShowDuringTheHideTurnsRoundAndOnlyTheShowFinishes) {
    UIView& view = MakeView("Panel", "Turn");
    view.Hide();
    runtime.AdvanceMillis(100);
    // The hide is still running after 100 ms. Showing now cancels its end, so "hidden" is never
    // logged and the view stays active.
    view.Show();
    EXPECT_EQ(view.State(), UIViewState::Showing);
    runtime.AdvanceMillis(300);
    EXPECT_EQ(view.State(), UIViewState::Visible);
    EXPECT_TRUE(view.GetSceneObject().ActiveSelf());
    EXPECT_EQ(log, std::vector<std::string>{"shown"});

    // A handler that removes every handler (as the busy overlay does) runs once.
    int once = 0;
    // Takes out the fixture's logging listener as well, leaving the counter below as the one
    // handler.
    view.OnHideFinished().RemoveAllListeners();
    view.OnHideFinished().AddListener([&] {
        ++once;
        // The handler clears the list it is being called from, so the event has to cope with its
        // listeners changing during a call.
        view.OnHideFinished().RemoveAllListeners();
    });
    view.Hide(true);
    view.Show(true);
    // The second hide finds no handler left, which keeps the count at 1.
    view.Hide(true);
    EXPECT_EQ(once, 1);
}

TEST_F(UIViewTest, FindingByCategoryAndNameReturnsEveryMatchInCreationOrder) {
    UIView& first = MakeView("APILoading", "APILoadingPanel");
    MakeView("APILoading", "Other");
    UIView& second = MakeView("APILoading", "APILoadingPanel");
    second.Hide(true); // inactive views are found too
    EXPECT_EQ(UIRegistry::FindViews("APILoading", "APILoadingPanel"), (std::vector<UIView*>{&first, &second}));
    // Matching is case-sensitive.
    EXPECT_TRUE(UIRegistry::FindViews("apiloading", "APILoadingPanel").empty());

    int taps = 0;
    Button& a = MakeButton(canvasObject, "Same", 0, 0, 10, 10, taps);
    Button& b = MakeButton(canvasObject, "Same", 20, 0, 10, 10, taps);
    // MakeButton files its buttons under the category "Test", hence the lookup by that and the
    // shared name.
    EXPECT_EQ(UIRegistry::FindButtons("Test", "Same"), (std::vector<Button*>{&a, &b}));

    first.GetSceneObject().Destroy();
    // Lookup leaves the view out as soon as Destroy is called. The check after the step shows that
    // the other view is still found once the frame has run.
    EXPECT_EQ(UIRegistry::FindViews("APILoading", "APILoadingPanel"), std::vector<UIView*>{&second})
        << "a view waiting to be destroyed is no longer found";
    runtime.Step();
    EXPECT_EQ(UIRegistry::FindView("APILoading", "APILoadingPanel"), &second);
}
