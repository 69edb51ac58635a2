/*
 * Drives a scene change as a chain of continuations. StartLoadScene subscribes to the user read,
 * whose value opens the screen and starts a fade; the end of that fade calls LoadBehindScreen,
 * which feeds the Pod's progress to the bar and then fades back out. The canvas group carries the
 * open state, and the subscriptions are tied to this object with AddTo. Init must precede all of
 * this because it creates the Pod and, if needed, the widgets.
 */
#include "foundation/loading/SceneLoaderWithSplash.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/loading/SceneLoaderWithSplashBuilder.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/overlay/LoadingTextAnimation.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/UserRecordHook.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/ErrorLog.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <chrono>

namespace foundation {

namespace rx = platform::rx;
namespace tween = platform::tween;
using platform::runtime::Log;

namespace {
void LogStreamError(const std::string& where, std::exception_ptr error) {
    Log::Error("SceneLoaderWithSplash: " + where + ": " + rx::ErrorMessage(error));
}
} // namespace

void SceneLoaderWithSplash::Start() {
    Init();
}

void SceneLoaderWithSplash::Init() {
    // Start and StartLoadScene both call Init. Without this guard a Start arriving after the first
    // load began would replace Pod and close the open screen.
    if (isInit) {
        return;
    }
    Pod = std::make_unique<SceneLoaderWithSplashPod>();
    // A loadingScreen set by the scene skips the build. Otherwise Build fills the handles that the
    // lines below read, so it has to come before them.
    if (!loadingScreen) {
        SceneLoaderWithSplashBuilder::Build(GetSceneObject(), *this);
    }
    platform::runtime::SceneObject* root = loadingScreen.Get();
    platform::runtime::Runtime& runtime = GetRuntime();
    if (root && &root->GetScene() != &runtime.Scenes().PersistentScene()) {
        runtime.DontDestroyOnLoad(*root);
    }
    if (platform::ui::Text* text = loadingText.Get()) {
        textAnimation = LoadingTextAnimation::Create(*text);
    }
    // Comes after the text animation is created, so that the animation is paused until a load
    // opens the screen.
    CloseScreen();
    isInit = true;
}

bool SceneLoaderWithSplash::IsOpen() const {
    platform::ui::CanvasGroup* canvasGroup = group.Get();
    // OpenScreen sets this flag before the fade in and CloseScreen clears it after the fade out,
    // so the screen counts as open during both fades. With no canvas group the answer is false.
    return canvasGroup && canvasGroup->BlocksRaycasts();
}

void SceneLoaderWithSplash::StartLoadScene(const std::string& sceneName, std::function<void()> onLoadSceneCallback,
                                           bool isShowLoadViewInstant) {
    Init();
    APILoading::Instance().ShowAPILoading(true);
    const UserRecordHook& userRecord = UserRecordHook::Current();
    // With no reader hooked up, a stream of one false takes the same path and shows the boy robot.
    rx::Observable<bool> isFemaleRobot = userRecord.readIsFemaleRobot ? userRecord.readIsFemaleRobot() : rx::Return(false);
    // A second value would open the screen and load the scene again, hence Take(1).
    isFemaleRobot
        .Take(1)
        .Subscribe(
            [this, sceneName, onLoadSceneCallback, isShowLoadViewInstant](bool isFemale) {
                ShowRobot(isFemale);
                APILoading::Instance().HideAPILoading(true);
                OpenScreen(isShowLoadViewInstant);
                FadeTo(1, isShowLoadViewInstant, [this, sceneName, onLoadSceneCallback, isShowLoadViewInstant] {
                    LoadBehindScreen(sceneName, onLoadSceneCallback, isShowLoadViewInstant);
                });
            },
            [this, sceneName, onLoadSceneCallback, isShowLoadViewInstant](std::exception_ptr error) {
                OnUserReadFailed(error, sceneName, onLoadSceneCallback, isShowLoadViewInstant);
            })
        .AddTo(*this);
}

void SceneLoaderWithSplash::OnUserReadFailed(std::exception_ptr error, const std::string& sceneName,
                                             std::function<void()> onLoadSceneCallback, bool isShowLoadViewInstant) {
    // The overlay went up for this read: it comes down before anyone is told, so the user is never
    // left under an overlay nobody will hide. Retry starts the whole load again.
    APILoading::Instance().HideAPILoading(true);
    ErrorFactory::Instance().CheckErrorString(error, [this, sceneName, onLoadSceneCallback, isShowLoadViewInstant] {
        StartLoadScene(sceneName, onLoadSceneCallback, isShowLoadViewInstant);
    });
}

void SceneLoaderWithSplash::LoadBehindScreen(const std::string& sceneName, std::function<void()> onLoadSceneCallback,
                                             bool isShowLoadViewInstant) {
    // The wait begins once the fade in has ended: at the default tween time the load starts about
    // 0.4 + 1.5 = 1.9 s after the screen opens, or 1.5 s when instant.
    rx::Timer(std::chrono::milliseconds(static_cast<int64_t>(WAIT_BEFORE_LOAD_MS)))
        .Subscribe(
            [this, sceneName, onLoadSceneCallback, isShowLoadViewInstant](rx::Unit) {
                // The fade out hangs on the stream's completion, not on a progress value of 1,
                // because the stream completes only after the load reports done.
                Pod->LoadScene(sceneName).Subscribe(
                        [this](float progress) { SetProgress(progress); },
                        [](std::exception_ptr error) { LogStreamError("the scene load failed", error); },
                        [this, onLoadSceneCallback, isShowLoadViewInstant] {
                            FadeTo(0, isShowLoadViewInstant, [this, onLoadSceneCallback] {
                                CloseScreen();
                                // Calling an empty std::function throws, so a load without a
                                // callback ends here and starts no timer.
                                if (!onLoadSceneCallback) {
                                    return;
                                }
                                rx::Timer(std::chrono::milliseconds(static_cast<int64_t>(WAIT_BEFORE_CALLBACK_MS)))
                                    .Subscribe([onLoadSceneCallback](rx::Unit) { onLoadSceneCallback(); },
                                               [](std::exception_ptr error) {
                                                   LogStreamError("the load's callback failed", error);
                                               })
                                    .AddTo(*this);
                            });
                        })
                    .AddTo(*this);
            },
            [](std::exception_ptr error) { LogStreamError("the wait before the load failed", error); })
        .AddTo(*this);
}

// Both robots are set on each load, since the one shown last time may be the wrong one now. A
// robot whose handle is empty is skipped.
void SceneLoaderWithSplash::ShowRobot(bool female) {
    if (auto* girl = girlRobot.Get()) {
        girl->SetActive(female);
    }
    if (auto* boy = boyRobot.Get()) {
        boy->SetActive(!female);
    }
}

void SceneLoaderWithSplash::OpenScreen(bool isShowLoadViewInstant) {
    textAnimation.Restart();
    if (auto* canvasGroup = group.Get()) {
        canvasGroup->SetBlocksRaycasts(true);
        // An instant FadeTo never touches alpha, so full opacity has to be set here. Otherwise the
        // fade starts from 0.
        canvasGroup->SetAlpha(isShowLoadViewInstant ? 1.0f : 0.0f);
    }
    if (auto* bar = progressBar.Get()) {
        bar->SetValue(MIN_PROGRESS);
    }
}

// Sets alpha to 0 itself, because it also serves Init and the instant path, where no tween has
// brought it down.
void SceneLoaderWithSplash::CloseScreen() {
    textAnimation.Pause();
    if (auto* canvasGroup = group.Get()) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetBlocksRaycasts(false);
    }
}

void SceneLoaderWithSplash::FadeTo(float target, bool instant, std::function<void()> then) {
    // Stops the previous fade first, so that two tweens never write the same alpha.
    fade.Kill();
    platform::ui::CanvasGroup* canvasGroup = group.Get();
    // Without a group there is nothing to fade, yet then still runs, so the load goes on. On this
    // path it runs before FadeTo returns.
    if (instant || !canvasGroup) {
        then();
        return;
    }
    // The tween outlives this call, so its lambdas hold a handle, not the raw pointer: if the
    // group is destroyed meanwhile, they read 0 and write nothing.
    platform::runtime::Handle<platform::ui::CanvasGroup> targetGroup(canvasGroup);
    tween::Tween& fadeTween = tween::Tweens::To<float>(
        [targetGroup] { return targetGroup ? targetGroup->Alpha() : 0.0f; },
        [targetGroup](float alpha) {
            if (auto* alive = targetGroup.Get()) {
                alive->SetAlpha(alpha);
            }
        },
        target, tweenTime);
    // The continuations passed in capture this, which is why the tween is linked to this scene
    // object.
    fadeTween.SetLink(GetSceneObject()).OnComplete(std::move(then));
    fade = fadeTween;
}

void SceneLoaderWithSplash::SetProgress(float value) {
    if (auto* bar = progressBar.Get()) {
        // Keeps a sliver of the bar visible at the start: 0 and 0.03 both show as 0.05, while 0.4
        // stays 0.4.
        bar->SetValue(std::max(value, MIN_PROGRESS));
    }
}

} // namespace foundation
