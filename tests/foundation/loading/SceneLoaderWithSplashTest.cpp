/*
 * Runs scene loads behind the splash screen and checks their timing, their visible state and their
 * recovery from failed user reads. Load steps the runtime frame by frame while Note polls the
 * loader, the scene manager and the progress bar, and the resulting Timeline is what the timing
 * tests compare. The failure tests start the loader directly and answer the retry dialog instead.
 * A user normally has to be signed in first, because the loader reads the user's record before it
 * opens; the last test works on the pod alone, without the splash screen.
 */
#include "DialogProbe.h"
#include "tests/accounts/AccountsFixture.h"

#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/loading/SceneLoaderWithSplashPod.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/overlay/APILoadingView.h"
#include "foundation/startup/AppScenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

#include <optional>

using foundation::SceneLoaderWithSplash;

namespace {

constexpr double FRAME = platform::runtime::Runtime::DEFAULT_FRAME_SECONDS;
// Frame times add up in floating point.
constexpr double EPS = 1e-6;

// When each step of one load happened, on the virtual clock (seconds).
struct Timeline {
    double called = 0;
    // An empty value means the step was never seen, so tests assert on these before they
    // dereference them.
    std::optional<double> opened;
    std::optional<double> loadStarted;
    std::optional<double> loaded;
    std::optional<double> closed;
    std::optional<double> callback;
    std::vector<float> barValues;
    bool girlShown = false;
    bool boyShown = false;
    float alphaBeforeLoad = 0;
};

class SceneLoaderWithSplashTest : public accounts::testing::AccountsFixture {
protected:
    SceneLoaderWithSplashTest() {
        foundation::AppScenes::Register(runtime);
        // The home scene is not built yet: the stand-in has what a scene of the app has.
        runtime.Scenes().RegisterScene("HomeScene", foundation::AppScenes::BuildLoginScenePlaceholder);
        runtime.Scenes().LoadSceneAsync("LoginScene");
        // The first load has to finish here, or Note would take it for the start of the load under
        // test.
        runtime.AdvanceMillis(100);
    }

    SceneLoaderWithSplash& Loader() { return SceneLoaderWithSplash::Instance(); }

    // Returns void because the ASSERT macros need that; a failed assertion leaves only this
    // helper, not the test that called it.
    void SignIn(foundation::BotGender gender) {
        accounts::RegisterBean bean = NewRegistration("robot@example.com");
        bean.Gender = gender;
        auto registered = Await(Pod().Register(bean, false, false));
        ASSERT_FALSE(registered.error) << Message(registered.error);
        // Held, so the load below runs on the virtual clock alone.
        ASSERT_TRUE(Result(Pod().GetUserData(false)));
    }

    // Runs one load frame by frame and notes when each step happened.
    Timeline Load(const std::string& scene, bool withCallback, bool instant = false) {
        Timeline seen;
        seen.called = runtime.Time();
        std::function<void()> callback;
        if (withCallback) {
            // This time is taken inside the callback itself, while the other steps are dated by
            // the poll that first sees them.
            callback = [this, &seen] { seen.callback = runtime.Time(); };
        }
        Loader().StartLoadScene(scene, callback, instant);
        // Runs a fixed number of frames instead of stopping at the close, as the callback comes
        // about a second later. Note goes before Step so that the state right after the call is
        // recorded too.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            Note(seen, scene);
            runtime.Step();
        }
        return seen;
    }

    // Each step is stored once, at the first poll that sees it. The scene must not be the active
    // one beforehand, or it would count as loaded on the first frame.
    void Note(Timeline& seen, const std::string& scene) {
        const double now = runtime.Time();
        SceneLoaderWithSplash& loader = Loader();
        if (!seen.opened && loader.IsOpen()) {
            seen.opened = now;
            seen.girlShown = loader.girlRobot->ActiveSelf();
            seen.boyShown = loader.boyRobot->ActiveSelf();
        }
        if (!seen.loadStarted && runtime.Scenes().IsLoading()) {
            seen.loadStarted = now;
        }
        if (!seen.loadStarted) {
            // Overwritten on every poll until the load starts, so it ends up with the last alpha
            // seen before that.
            seen.alphaBeforeLoad = loader.group->Alpha();
        }
        if (seen.loadStarted && !seen.closed) {
            // Runs ahead of the close check below, so the frame that first sees the screen closed
            // still adds a value; the last entry is therefore the bar's final state.
            seen.barValues.push_back(loader.progressBar->Value());
        }
        if (!seen.loaded && runtime.Scenes().ActiveSceneName() == scene) {
            seen.loaded = now;
        }
        // A loader that has not opened yet is also not open, so only a change after opening counts
        // as a close.
        if (seen.opened && !seen.closed && !loader.IsOpen()) {
            seen.closed = now;
        }
    }

    platform::ui::UIView* Overlay() {
        return platform::ui::UIRegistry::FindView(foundation::APILoadingView::VIEW_CATEGORY,
                                                  foundation::APILoadingView::VIEW_NAME);
    }
};

} // namespace

TEST_F(SceneLoaderWithSplashTest, FadesInWaitsLoadsFadesOutAndCallsBackASecondAfterClosing) {
    SignIn(foundation::BotGender::Female);
    Timeline seen = Load("HomeScene", true);
    const double tween = Loader().tweenTime;

    // The arithmetic below dereferences these values, so a missing step must end the test here.
    ASSERT_TRUE(seen.opened && seen.loadStarted && seen.loaded && seen.closed && seen.callback);
    EXPECT_TRUE(seen.girlShown);
    EXPECT_FALSE(seen.boyShown);
    EXPECT_FLOAT_EQ(seen.alphaBeforeLoad, 1) << "fully faded in while it waits";
    // The load waits for the fade-in and then another 1.5 seconds. The upper bound allows three
    // frames, since waits end on frame boundaries.
    EXPECT_GE(*seen.loadStarted - seen.called, tween + 1.5 - EPS);
    EXPECT_LE(*seen.loadStarted - seen.called, tween + 1.5 + 3 * FRAME);
    // The end of the load and the close are both seen by polling, so the measured gap may come out
    // up to a frame short of the fade.
    EXPECT_GE(*seen.closed - *seen.loaded, tween - FRAME - EPS) << "the fade-out follows the load";
    EXPECT_GE(*seen.callback - *seen.closed, 1.0 - EPS);
    EXPECT_LE(*seen.callback - *seen.closed, 1.0 + 2 * FRAME);

    ASSERT_FALSE(seen.barValues.empty());
    EXPECT_FLOAT_EQ(seen.barValues.front(), SceneLoaderWithSplash::MIN_PROGRESS) << "progress 0 shows 0.05";
    for (float value : seen.barValues) {
        EXPECT_GE(value, SceneLoaderWithSplash::MIN_PROGRESS);
    }
    // An exact comparison works because 0.5 has an exact float representation; the bar has to stop
    // at the halfway value, not just jump from start to end.
    EXPECT_NE(std::find(seen.barValues.begin(), seen.barValues.end(), 0.5f), seen.barValues.end());
    EXPECT_FLOAT_EQ(seen.barValues.back(), 1);
    EXPECT_FALSE(Loader().group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(Loader().group->Alpha(), 0);
    EXPECT_FALSE(Loader().TextAnimation().IsPlaying()) << "the letters rest while the screen is closed";
}

TEST_F(SceneLoaderWithSplashTest, AMaleUserSeesTheBoyAndEveryLoadReusesTheOneTextAnimation) {
    SignIn(foundation::BotGender::Male);
    Timeline first = Load("HomeScene", false);
    ASSERT_TRUE(first.opened && first.closed);
    EXPECT_TRUE(first.boyShown);
    EXPECT_FALSE(first.girlShown);
    EXPECT_FALSE(first.callback);
    const platform::tween::Tween* animation = Loader().TextAnimation().Get();
    // Without this check two null pointers would compare equal below and pass as one reused
    // animation.
    ASSERT_NE(animation, nullptr);

    // Goes back to the first scene because HomeScene is active by now and would be noted as loaded
    // at once.
    Timeline second = Load("LoginScene", false);
    ASSERT_TRUE(second.loaded);
    EXPECT_EQ(Loader().TextAnimation().Get(), animation);
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene");
}

TEST_F(SceneLoaderWithSplashTest, InstantOpensAndClosesWithoutFading) {
    SignIn(foundation::BotGender::Female);
    Timeline seen = Load("HomeScene", true, true);
    ASSERT_TRUE(seen.loadStarted && seen.loaded && seen.closed && seen.callback);
    // Only the fade time drops out of the sum; the 1.5 second wait stays in the instant mode.
    EXPECT_GE(*seen.loadStarted - seen.called, 1.5 - EPS);
    EXPECT_LE(*seen.loadStarted - seen.called, 1.5 + 3 * FRAME);
    EXPECT_LE(*seen.closed - *seen.loaded, 2 * FRAME);
}

TEST_F(SceneLoaderWithSplashTest, AFailedUserReadTakesTheOverlayDownAndOffersARetry) {
    // Nobody signed in: the read fails with 2000 "Cannot Login" while the overlay is up.
    Loader().StartLoadScene("HomeScene", {});
    runtime.AdvanceMillis(3000);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    // The view has to exist for its hidden state to say anything, and the next check dereferences
    // it.
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsHidden()) << "nobody would ever hide it later";
    EXPECT_FALSE(Loader().IsOpen());
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene");
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].code, "ErrorCode:2000");

    SignIn(foundation::BotGender::Female);
    // The user is signed in by now, so the same load can go through; the retry still knows which
    // scene was asked for.
    ASSERT_TRUE(DialogProbe::Press(runtime, foundation::LocalizeManager::GetLocalize("error_retry")));
    EXPECT_TRUE(PumpUntil([&] { return runtime.Scenes().ActiveSceneName() == "HomeScene"; }));
}

TEST_F(SceneLoaderWithSplashTest, ABackendReadFailureEndsTheSameWayAndTheRetryReadsAgain) {
    SignIn(foundation::BotGender::Female);
    // Drop the held record so the loader has to read it.
    Repository().userBean.reset();
    // The repository and the pod each hold a copy, and both have to go for the backend to be
    // asked.
    Pod().userBean.reset();
    embedded->Faults().Set("users", {std::chrono::milliseconds(0), 14, "unavailable"});
    Loader().StartLoadScene("HomeScene", {});
    // Waits for the dialog before reading entry 0 of the list, then gives the overlay 300 ms more
    // before checking it.
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    runtime.AdvanceMillis(300);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_TRUE(Overlay()->IsHidden());
    EXPECT_EQ(DialogProbe::Dialogs(runtime)[0].code, "ErrorCode:9999") << "the user document fails with plain errors";

    // The fault has to be lifted first, as the retry reads the user document again.
    embedded->Faults().ClearAll();
    ASSERT_TRUE(DialogProbe::Press(runtime, foundation::LocalizeManager::GetLocalize("error_retry")));
    EXPECT_TRUE(PumpUntil([&] { return runtime.Scenes().ActiveSceneName() == "HomeScene"; }));
    EXPECT_TRUE(PumpUntil([&] { return !Loader().IsOpen(); }));
}

TEST_F(SceneLoaderWithSplashTest, ThePodReportsProgressEveryFrameAndStopsWhenDisposed) {
    foundation::SceneLoaderWithSplashPod pod;
    std::vector<float> values;
    bool completed = false;
    pod.LoadScene("HomeScene").Subscribe([&](float p) { values.push_back(p); }, {}, [&] { completed = true; });
    runtime.AdvanceMillis(200);
    EXPECT_TRUE(completed);
    ASSERT_GE(values.size(), 2u);
    EXPECT_FLOAT_EQ(values.front(), 0);
    EXPECT_FLOAT_EQ(values.back(), 1);
    // Repeated values are allowed here, since a frame may report the same progress as the one
    // before.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));

    values.clear();
    completed = false;
    platform::rx::Disposable subscription =
        pod.LoadScene("LoginScene").Subscribe([&](float p) { values.push_back(p); }, {}, [&] { completed = true; });
    subscription.Dispose();
    // The count is taken instead of assumed to be zero, because subscribing may already have
    // delivered a value.
    size_t seenAtDispose = values.size();
    runtime.AdvanceMillis(200);
    EXPECT_EQ(values.size(), seenAtDispose);
    EXPECT_FALSE(completed) << "a cancelled routine stops without completing";
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene") << "the load itself went on";
}
