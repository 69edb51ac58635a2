/*
 * Brings up a complete UI scene in which tests can tap, press back, advance time and count sounds
 * without real input or audio. The constructor installs the preference store and sound library
 * before it loads the scene, and the destructor undoes both process-wide settings. Input is queued
 * and then handled by stepping one frame, so its effects can be checked as soon as the helper
 * returns.
 */
#pragma once

#include "FoundationFixture.h"
#include "foundation/sound/UISoundLibrary.h"
#include "foundation/startup/FoundationTemplates.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/SilentBackend.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A runtime on the virtual clock, a preference store in a temporary folder, the UI sound
// library on the silent backend, and a scene "UiScene" with a "MasterCanvas" canvas (holding
// the busy overlay) and the event system. "EmptyScene" has neither canvas nor overlay.
class UiSceneFixture : public ::testing::Test {
protected:
    using SceneObject = platform::runtime::SceneObject;

    static constexpr const char* SCENE = "UiScene";
    static constexpr const char* EMPTY_SCENE = "EmptyScene";

    UiSceneFixture() {
        runtime.App().SetDataFolder(data.path.string());
        preferences = platform::prefs::Preferences::Open(data.path / "prefs");
        // The default is a bare pointer to a store this fixture owns, so the destructor clears it
        // before the member is destroyed.
        platform::prefs::Preferences::SetDefault(preferences.get());
        auto backend = std::make_unique<platform::sound::SilentBackend>();
        // Kept because the library takes over the backend below; PlaysOf reads the recorded plays
        // through it while that library is installed.
        silent = backend.get();
        previousLibrary = foundation::UISoundLibrary::Instance().Install(std::make_unique<platform::sound::SoundLibrary>(
            foundation::UISoundLibrary::DefaultFolder(), std::move(backend)));
        runtime.Scenes().RegisterScene(SCENE, [](platform::runtime::Scene& scene) {
            SceneObject& canvas = scene.CreateObject("MasterCanvas");
            // MasterCanvas() finds the canvas by this tag, not by its name.
            canvas.SetTag(platform::ui::Canvas::MASTER_CANVAS_TAG);
            canvas.AddComponent<platform::ui::Canvas>();
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
        });
        runtime.Scenes().RegisterScene(EMPTY_SCENE, [](platform::runtime::Scene&) {});
        // Comes last because the scene has to be registered before it can be loaded.
        LoadScene(SCENE);
    }

    ~UiSceneFixture() override {
        platform::prefs::Preferences::SetDefault(nullptr);
        // Hands the earlier library back, so that later tests do not play through the one made
        // here.
        foundation::UISoundLibrary::Instance().Install(std::move(previousLibrary));
    }

    void LoadScene(const std::string& name) {
        runtime.Scenes().LoadSceneAsync(name);
        // Steps until the scene is active, at most 20 frames, so a load that never completes fails
        // the assertion instead of hanging. The wait goes by name: if that scene is already
        // active, no frame is stepped.
        for (int i = 0; i < 20 && runtime.Scenes().ActiveSceneName() != name; ++i) {
            runtime.Step();
        }
        ASSERT_EQ(runtime.Scenes().ActiveSceneName(), name);
    }

    // The result is dereferenced unchecked, so call this only while a scene with the tagged canvas
    // is active, not in EMPTY_SCENE.
    SceneObject& MasterCanvas() { return *runtime.Scenes().FindWithTag(platform::ui::Canvas::MASTER_CANVAS_TAG); }

    // A tap at the middle of the button, delivered in the next frame.
    void Tap(platform::ui::Button& button) {
        auto rect = platform::ui::RectTransform::Of(button.GetSceneObject()).GetScreenRect();
        runtime.GetInput().QueueTap(rect.Center());
        runtime.Step();
    }
    void BackKey() {
        runtime.GetInput().QueueBackKey();
        runtime.Step();
    }
    // Moves the virtual clock, not real time: Seconds(0.4) advances it by 400 ms.
    void Seconds(double seconds) { runtime.AdvanceMillis(seconds * 1000.0); }

    template <class T> StreamOutcome<T> Await(const platform::rx::Observable<T>& stream) {
        return AwaitOutcome(runtime, stream);
    }

    size_t PlaysOf(const std::string& name) const {
        size_t count = 0;
        for (const auto& play : silent->Plays()) {
            count += play.name == name ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the preference store
    // and runtime that use it. The event system is declared after the runtime it is built on and
    // is destroyed before it.
    TempFolder data;
    platform::runtime::Runtime runtime;
    platform::ui::EventSystem events{runtime};
    std::unique_ptr<platform::prefs::Preferences> preferences;
    platform::sound::SilentBackend* silent = nullptr;
    std::unique_ptr<platform::sound::SoundLibrary> previousLibrary;
};
