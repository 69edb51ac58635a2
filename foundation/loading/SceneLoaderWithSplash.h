#pragma once

#include "foundation/loading/SceneLoaderWithSplashPod.h"
#include "foundation/providers/PersistentSingleton.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"
#include "platform/tween/TweenHandle.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform::ui {
class CanvasGroup;
class ProgressBar;
class Text;
}
namespace foundation {

// The full-screen loading screen every scene change after boot goes through: it reads the user
// record for the robot, fades in, waits, loads the scene behind a progress bar, fades out and
// calls its caller back a moment after. Kept for the whole run. Main thread only.
class SceneLoaderWithSplash : public PersistentSingleton<SceneLoaderWithSplash> {
public:
    static constexpr double WAIT_BEFORE_LOAD_MS = 1500;
    static constexpr double WAIT_BEFORE_CALLBACK_MS = 1000;
    static constexpr float MIN_PROGRESS = 0.05f;
    static constexpr float DEFAULT_TWEEN_TIME = 0.4f;

    // Shows the busy overlay, reads the user record (the held one, else from the backend), shows
    // that user's robot and runs the load; onLoadSceneCallback (may be empty) runs 1 s after the
    // screen has closed. isShowLoadViewInstant opens and closes the screen without fading.
    // A failed read hides the overlay again and goes to the error sink, with this load as retry.
    void StartLoadScene(const std::string& sceneName, std::function<void()> onLoadSceneCallback = {},
                        bool isShowLoadViewInstant = false);

    // Builds the screen on this object when no scene set it up, and closes it. Runs at the first
    // Start or the first load, whichever comes first.
    void Init();
    bool IsInit() const { return isInit; }
    // The screen blocks input while it is open.
    bool IsOpen() const;

    // Scene settings.
    float tweenTime = DEFAULT_TWEEN_TIME;
    platform::runtime::Handle<platform::runtime::SceneObject> loadingScreen;
    platform::runtime::Handle<platform::ui::CanvasGroup> group;
    platform::runtime::Handle<platform::ui::ProgressBar> progressBar;
    platform::runtime::Handle<platform::ui::Text> loadingText;
    platform::runtime::Handle<platform::runtime::SceneObject> boyRobot;
    platform::runtime::Handle<platform::runtime::SceneObject> girlRobot;

    std::unique_ptr<SceneLoaderWithSplashPod> Pod;
    const platform::tween::TweenHandle& TextAnimation() const { return textAnimation; }

protected:
    void Start() override;

private:
    void ShowRobot(bool female);
    void OpenScreen(bool isShowLoadViewInstant);
    void CloseScreen();
    // alpha to target over tweenTime (at once when instant), then then().
    void FadeTo(float target, bool instant, std::function<void()> then);
    void LoadBehindScreen(const std::string& sceneName, std::function<void()> onLoadSceneCallback,
                          bool isShowLoadViewInstant);
    void SetProgress(float value);
    void OnUserReadFailed(std::exception_ptr error, const std::string& sceneName,
                          std::function<void()> onLoadSceneCallback, bool isShowLoadViewInstant);

    bool isInit = false;
    platform::tween::TweenHandle textAnimation;
    platform::tween::TweenHandle fade;
};

} // namespace foundation
