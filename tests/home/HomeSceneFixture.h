#pragma once

// The real "HomeScene" with a signed-in user, as the app builds it: the accounts world of
// AccountsFixture, the embedded backend behind a connection that can cancel the diary's calls,
// a renderer (for Thai text layout and screenshots under shots/home/) and taps by category and name.

#include "tests/accounts/AccountsFixture.h"
#include "tests/diary/DiaryFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "foundation/downloads/DownloadManager.h"
#include "foundation/overlay/APILoading.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "points/popup/RecievedPointPanelBuilder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

class HomeSceneFixture : public accounts::testing::AccountsFixture {
protected:
    HomeSceneFixture() {
        // The same backend, behind a connection that can cancel the diary's calls.
        platform::backend::Backend::Uninstall();
        backend::EmbeddedBackendOptions options;
        options.dataFolder = folder / "backend";
        options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
        options.clock = [] { return platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::UtcNow()); };
        options.utcOffset = [](platform::backend::Timestamp) { return static_cast<std::int64_t>(UTC_OFFSET.count()); };
        auto wrapped = std::make_unique<CancellingConnection>(std::make_unique<backend::EmbeddedBackend>(options));
        connection = wrapped.get();
        embedded = &wrapped->Inner();
        platform::backend::Backend::Install(std::move(wrapped));
        foundation::FirebaseManager::Instance().Init().Wait();
        foundation::DownloadManager::Instance().SetLocalAssetFolder(std::string(APP_SOURCE_DIR) + "/assets/seed/images");
        foundation::DownloadManager::Instance().SetDataFolder((folder / "downloads").string());
        home::HomeSceneBuilder::Register(runtime);
    }

    // The device clock from that local moment on, following the frame clock.
    void StartClockAt(foundation::DateTime local) {
        foundation::DeviceClock::SetClock(foundation::DeviceClock::FollowFrameClock(foundation::DeviceClock::ToUniversal(local)));
    }
    // A new signed-in account with the robot of that gender and its record held.
    std::string NewUser(const std::string& email, foundation::BotGender gender) {
        std::string id = SignedInUser(email);
        embedded->Store().Merge("users/" + id,
                                {{"botGender", platform::backend::Value(foundation::BotGenderName(gender))}});
        Result(Pod().GetUserData(true));
        return id;
    }
    void LoadHome() {
        auto load = runtime.Scenes().LoadSceneAsync(home::HomeSceneBuilder::SCENE_NAME);
        ASSERT_TRUE(PumpUntil([&] { return load->IsDone(); }));
        Settle();
    }
    // Frames until the backend's answers are in and the animations have run.
    void Settle(int rounds = 2) {
        for (int i = 0; i < rounds; ++i) {
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(120);
            while (std::chrono::steady_clock::now() < until) {
                runtime.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            runtime.AdvanceMillis(300);
        }
    }
    bool Visible(const std::string& category, const std::string& name) {
        for (auto* view : platform::ui::UIRegistry::FindViews(category, name)) {
            if (view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) return true;
        }
        for (auto* button : platform::ui::UIRegistry::FindButtons(category, name)) {
            if (button->GetSceneObject().ActiveInHierarchy()) return true;
        }
        return false;
    }
    // The points popup's root stays up; its card is what shows and hides.
    bool PointsPopupShown() { return Visible(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, "StarBox"); }
    platform::ui::Button* FindButton(const std::string& category, const std::string& name) {
        for (auto* button : platform::ui::UIRegistry::FindButtons(category, name)) {
            if (button->GetSceneObject().ActiveInHierarchy()) return button;
        }
        return nullptr;
    }
    // A tap as a person makes it; false when the button is not there or takes no taps.
    bool Press(const std::string& category, const std::string& name, bool settle = true) {
        auto* button = FindButton(category, name);
        if (!button || !button->IsTappable()) return false;
        button->OnTap();
        if (settle) Settle();
        return true;
    }
    void Shot(const std::string& name) {
        auto dir = std::filesystem::current_path() / "shots" / "home";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(renderer.Snapshot(runtime, (dir / (name + ".png")).string(), 540, 960, &error)) << error;
    }
    int32_t StoredPoint(const std::string& uid) {
        auto fields = StoredUserDocument(uid);
        auto found = fields.find("point");
        return found == fields.end() ? 0 : static_cast<int32_t>(found->second.AsInt());
    }

    CancellingConnection* connection = nullptr;
    platform::render::SceneRenderer renderer;
    platform::ui::EventSystem events{runtime};
};
