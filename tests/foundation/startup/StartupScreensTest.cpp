// Pictures of the start-up screens for a person to look at: the login scene reached, the update
// and maintenance dialogs, an error dialog, and the loading screen with each robot. Written to
// shots/startup/ under the test's working folder.

#include "DialogProbe.h"
#include "StartupFixture.h"

#include "foundation/connection/RemoteConfigService.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/startup/AppScenes.h"
#include "platform/render/SceneRenderer.h"

#include <filesystem>

namespace {

// Pairs the shared start-up fixture with a renderer, so each test drives the runtime to a state
// and then saves it as a PNG. The only automatic checks on a picture are that it was written and
// is not tiny; how it looks is left to a person.
class StartupScreensTest : public StartupFixture {
protected:
    StartupScreensTest() {
        // The home scene is registered with the login placeholder's builder, so the loading screen
        // test has a real scene to load without building the home screen.
        runtime.Scenes().RegisterScene("HomeScene", foundation::AppScenes::BuildLoginScenePlaceholder);
        // The default member initialisers have run by the time this body starts, so the path is
        // already set here. An existing folder is no error.
        std::filesystem::create_directories(shots);
    }

    // A failed ASSERT in here returns from Shot alone; the calling test carries on with its next
    // step.
    void Shot(const std::string& name) {
        std::string error;
        std::filesystem::path path = shots / (name + ".png");
        ASSERT_TRUE(renderer.Snapshot(runtime, path.string(), platform::render::SceneRenderer::SNAPSHOT_WIDTH,
                                      platform::render::SceneRenderer::SNAPSHOT_HEIGHT, &error))
            << error;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }

    platform::render::SceneRenderer renderer;
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "startup";
};

} // namespace

TEST_F(StartupScreensTest, GatesPassingReachTheLoginScene) {
    Boot();
    ASSERT_EQ(runtime.Scenes().ActiveSceneName(), "LoginScene");
    Shot("startup_login_scene");
}

TEST_F(StartupScreensTest, UpdateAndMaintenanceDialogs) {
    Activate(R"({"app_version": "99999"})");
    Boot();
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    Shot("startup_update_dialog");

    Activate(R"({"app_version": "", "is_server_maintenance": "true"})");
    Boot();
    // Still one after a second boot in the same runtime: the update dialog is not left standing
    // beside this one.
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    Shot("startup_maintenance_dialog");
}

TEST_F(StartupScreensTest, AnErrorDialogAndTheLoadingScreenWithEachRobot) {
    runtime.Scenes().LoadSceneAsync("LoginScene");
    runtime.AdvanceMillis(100);
    foundation::ErrorFactory::Instance().CheckErrorString(std::make_exception_ptr(std::runtime_error("Cancel")));
    runtime.AdvanceMillis(400);
    Shot("error_9999_dialog");
    // The button is found by its localised label. Pressing it must succeed before going on, and
    // the wait after it gives the dialog time to leave the later pictures.
    ASSERT_TRUE(DialogProbe::Press(runtime, foundation::LocalizeManager::GetLocalize("error_retry")));
    runtime.AdvanceMillis(400);

    for (foundation::BotGender gender : {foundation::BotGender::Female, foundation::BotGender::Male}) {
        // Each robot gets an account of its own, since both registrations run in one test.
        accounts::RegisterBean bean = NewRegistration(gender == foundation::BotGender::Female ? "girl@example.com"
                                                                                             : "boy@example.com");
        bean.Gender = gender;
        ASSERT_FALSE(Await(Pod().Register(bean, false, false)).error);
        ASSERT_TRUE(Result(Pod().GetUserData(true)));
        foundation::SceneLoaderWithSplash::Instance().StartLoadScene("HomeScene", {});
        // Faded in and waiting, the letters mid-wave.
        runtime.AdvanceMillis(1200);
        Shot(gender == foundation::BotGender::Female ? "loading_screen_girl" : "loading_screen_boy");
        // Lets the load run on to its end before logging out, so that the second pass does not
        // start under the first loading screen.
        runtime.AdvanceMillis(4000);
        Pod().LogOut();
    }
}
