/*
 * Drives the loading overlay through its singleton in a real scene and checks the count of open
 * shows, the visibility of the panel and the wave of letters. Tests show and hide the overlay, let
 * time run through Settle or Seconds, then read the count, the view state and the scale of the
 * letters. Calls within a test work on the same count and view, so the order of shows and hides
 * decides what is expected.
 */
#include "UiSceneFixture.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/overlay/APILoadingView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <stdexcept>

using foundation::APILoading;
using foundation::APILoadingView;
using platform::ui::UIView;

namespace {

class APILoadingTest : public UiSceneFixture {
protected:
    // The lookup runs on each call and its result is dereferenced, so use this only in a scene
    // where the view is registered.
    UIView& Overlay() { return *platform::ui::UIRegistry::FindView("APILoading", "APILoadingPanel"); }
    // Past a show or hide animation.
    void Settle() { Seconds(0.4); }
};

TEST_F(APILoadingTest, NestedShowsKeepTheOverlayUntilTheLastHide) {
    APILoading& loading = APILoading::Instance();
    int shown = 0;
    int firstHide = 0;
    int lastHide = 0;
    loading.ShowAPILoading(true, [&] { ++shown; });
    loading.ShowAPILoading();
    Settle();
    EXPECT_EQ(shown, 1);
    // Takes the count from 2 to 1: the panel stays up and this callback is dropped, not postponed,
    // as firstHide is still 0 after the last hide.
    loading.HideAPILoading(true, [&] { ++firstHide; });
    Settle();
    EXPECT_EQ(loading.ShowCount(), 1);
    EXPECT_TRUE(Overlay().IsVisible());
    EXPECT_EQ(firstHide, 0);
    loading.HideAPILoading(true, [&] { ++lastHide; });
    EXPECT_EQ(loading.ShowCount(), 0);
    EXPECT_EQ(lastHide, 0) << "the callback waits for the hide animation";
    Settle();
    EXPECT_TRUE(Overlay().IsHidden());
    EXPECT_EQ(lastHide, 1);
    EXPECT_EQ(firstHide, 0);
}

TEST_F(APILoadingTest, TheCountIsNeverClamped) {
    APILoading& loading = APILoading::Instance();
    int hidden = 0;
    // With no show before it, the hide takes the count from 0 to -1 and still runs its callback.
    loading.HideAPILoading(true, [&] { ++hidden; });
    Settle();
    EXPECT_EQ(loading.ShowCount(), -1);
    EXPECT_TRUE(Overlay().IsHidden());
    EXPECT_EQ(hidden, 1);
    loading.ShowAPILoading();
    Settle();
    EXPECT_EQ(loading.ShowCount(), 0);
    EXPECT_TRUE(Overlay().IsVisible());
    // The count goes 0, 1, 0, and reaching zero hides the overlay.
    loading.ShowAPILoading();
    loading.HideAPILoading();
    Settle();
    EXPECT_EQ(loading.ShowCount(), 0);
    EXPECT_TRUE(Overlay().IsHidden()) << "hidden although the first show has had no hide";
}

TEST_F(APILoadingTest, AnInstantHideHidesAtOnce) {
    APILoading& loading = APILoading::Instance();
    loading.ShowAPILoading(false);
    EXPECT_EQ(Overlay().State(), platform::ui::UIViewState::Visible);
    int hidden = 0;
    loading.HideAPILoading(false, [&] { ++hidden; });
    EXPECT_TRUE(Overlay().IsHidden());
    EXPECT_EQ(hidden, 1);
    // Hiding must stop the letter sequence too, or it would go on running under a hidden panel.
    EXPECT_FALSE(Overlay().GetSceneObject().GetComponentInParent<APILoadingView>()->LoadingTextSequence().IsPlaying());
}

TEST_F(APILoadingTest, EveryShowRestartsTheLetters) {
    APILoading& loading = APILoading::Instance();
    loading.ShowAPILoading();
    auto* view = Overlay().GetSceneObject().GetComponentInParent<APILoadingView>();
    platform::ui::Text& text = *view->LoadingText();
    ASSERT_GT(text.CharacterCount(), 2);
    int last = text.CharacterCount() - 1;
    // Long enough for the wave to reach the last letter, so a scale near 0 after the second show
    // can only come from a restart.
    Seconds(1.1);
    EXPECT_GT(text.CharacterScale(last), 0) << "the last letter has started by now";
    loading.ShowAPILoading();
    runtime.Step();
    EXPECT_NEAR(text.CharacterScale(last), 0, 1e-4) << "back at the start of the wave";
    EXPECT_TRUE(view->LoadingTextSequence().IsPlaying());
}

TEST_F(APILoadingTest, APoppingLetterGrowsTooLittleToCoverItsNeighbours) {
    APILoading::Instance().ShowAPILoading();
    auto* view = Overlay().GetSceneObject().GetComponentInParent<APILoadingView>();
    platform::ui::Text& text = *view->LoadingText();
    float largest = 0;
    // The wave out and back, twice over.
    for (int step = 0; step < 500; ++step) {
        Seconds(0.01);
        for (int i = 0; i < text.CharacterCount(); ++i) largest = std::max(largest, text.CharacterScale(i));
    }
    // At half again its size a round letter (the ง of "กำลังโหลด...") hid the next one.
    EXPECT_GT(largest, 1.0f) << "the letters still pop past their size";
    EXPECT_LT(largest, 1.12f);
}

// The expected values fit (i - first) / (last - first + 1), held between 0 and 1. With first 2 and
// last 5, letter 3 gives 1/4, letter 5 gives 3/4, and letter 9 would give 7/4 but stays at 1.
TEST_F(APILoadingTest, LetterStartTimesAreClamped) {
    struct Case {
        int i, first, last;
        float start;
    };
    const Case cases[] = {
        {0, 2, 5, 0},    {2, 2, 5, 0},    {3, 2, 5, 0.25f}, {5, 2, 5, 0.75f},
        {6, 2, 5, 1},    {9, 2, 5, 1},    {0, 0, 0, 0},     {1, 0, 0, 1},
        {4, 0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(APILoadingView::LetterStartTime(c.i, c.first, c.last), c.start)
            << "i=" << c.i << " F=" << c.first << " L=" << c.last;
    }
}

TEST_F(APILoadingTest, WithoutAnOverlayViewTheFirstCallFails) {
    LoadScene(EMPTY_SCENE);
    APILoading& loading = APILoading::Instance();
    // A show that throws must not count, otherwise a hide would be owed for an overlay that never
    // appeared.
    EXPECT_THROW(loading.ShowAPILoading(), std::out_of_range);
    EXPECT_FALSE(loading.IsInit());
    EXPECT_EQ(loading.ShowCount(), 0);
}

TEST_F(APILoadingTest, EachSceneCountsAfresh) {
    APILoading::Instance().ShowAPILoading();
    EXPECT_EQ(APILoading::Instance().ShowCount(), 1);
    LoadScene(EMPTY_SCENE);
    LoadScene(SCENE);
    // Instance() is asked again after the loads, since the object that counted 1 belonged to the
    // earlier scene.
    EXPECT_EQ(APILoading::Instance().ShowCount(), 0);
    EXPECT_FALSE(APILoading::Instance().IsInit());
}

} // namespace
