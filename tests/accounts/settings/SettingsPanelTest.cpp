// The settings panel on a home scene: name, balance and version, the sound switches, log-out and
// account deletion (both ending on the login scene), the failed deletion, and a screenshot.

#include "ProfileSettingsFixture.h"

#include "accounts/settings/SettingPanelDataPod.h"
#include "accounts/settings/SettingPanelDataView.h"
#include "accounts/settings/SettingsPanelPod.h"
#include "accounts/signin/LoginService.h"
#include "foundation/sound/BGMManager.h"
#include "foundation/sound/SoundFXManager.h"
#include "foundation/sound/UISoundLibrary.h"
#include "home/robot/ClickBonus.h"
#include "home/state/HomePod.h"
#include "home/personalize/PersonalizePod.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <filesystem>

namespace accounts::testing {
namespace {

class SettingsPanelTest : public ProfileSettingsFixture {
protected:
    // The version is set before the home scene opens, so it is already in place when the panel
    // writes its version text. Each test then starts with the panel settled in its shown state.
    SettingsPanelTest() {
        runtime.App().SetVersion("1.4.2");
        Result(Pod().SaveLogin());
        OpenHome();
        GoTo("Settings/Settings/Show");
        Settle();
    }

    platform::prefs::Preferences& Prefs() { return *preferences; }
    // What a signed-in user has built up that leaving resets.
    void SetProgress() {
        // Each value is the opposite of what a reset leaves (7 against 0, "False" against "True",
        // a greeting flag that is set against one that is not), so a reset that skips one of them
        // is noticed.
        Prefs().SetInt(home::ClickBonus::KEY, 7);
        Prefs().SetString(home::PersonalizePod::SAVE_LATEST_QUIZ_FORM_FINISH, "False");
        Prefs().SetString(home::PersonalizePod::SAVE_LATEST_QUIZ_TEST_FINISH, "False");
        // The sign-in flag is set here but left out of the two checks below, since a failed
        // deletion clears it while the rest of the progress stays.
        Prefs().SetInt(UserPod::IS_LOGIN, 1);
        foundation::PodProvider::Instance().Get<home::HomePod>().isGreeting = true;
    }
    bool ProgressReset() {
        // The default of -1 stands for a missing key, so the counter has to be stored as 0 and not
        // merely removed.
        return Prefs().GetInt(home::ClickBonus::KEY, -1) == 0 &&
               Prefs().GetString(home::PersonalizePod::SAVE_LATEST_QUIZ_FORM_FINISH) == "True" &&
               Prefs().GetString(home::PersonalizePod::SAVE_LATEST_QUIZ_TEST_FINISH) == "True" &&
               !foundation::PodProvider::Instance().Get<home::HomePod>().isGreeting;
    }
    // Not the negation of ProgressReset: after a partial reset both return false, so a test that
    // expects either one fails.
    bool ProgressKept() {
        return Prefs().GetInt(home::ClickBonus::KEY, -1) == 7 &&
               Prefs().GetString(home::PersonalizePod::SAVE_LATEST_QUIZ_FORM_FINISH) == "False" &&
               Prefs().GetString(home::PersonalizePod::SAVE_LATEST_QUIZ_TEST_FINISH) == "False" &&
               foundation::PodProvider::Instance().Get<home::HomePod>().isGreeting;
    }
    // The user id is bound to the placeholder, but SQL does not allow one in place of a table
    // name, so that part is joined into the text and has to be a known table.
    int64_t LocalRows(const std::string& table) {
        return static_cast<int64_t>(foundation::DataBaseManager::Instance()
                                        .DB()
                                        .QueryRows("SELECT * FROM " + table + " WHERE userId = ?", {uid})
                                        .size());
    }
    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        std::string error;
        platform::render::SceneRenderer renderer;
        // A fatal assertion leaves only the function it stands in, so a failed snapshot marks the
        // test as failed and returns to the caller. The path is relative to the working directory
        // of the run.
        ASSERT_TRUE(renderer.Snapshot(runtime, "shots/" + name + ".png", 720, 1280, &error)) << error;
    }
};

TEST_F(SettingsPanelTest, ShowsTheNameTheLiveBalanceAndTheVersion) {
    SettingPanelDataView& view = Settings();
    EXPECT_EQ(view.fullNameText->GetText(), "Ploy Sukjai");
    EXPECT_EQ(view.VersionAppText->GetText(), "Version 1.4.2");
    // Set on the pod's observable balance without reopening the panel, so the label must follow
    // the value while it shows.
    Pod().PointListerner.SetValue(120);
    EXPECT_EQ(view.pointText->GetText(), "120");
    // The name is written only when the Settings state arrives, not while the tutorials show.
    Result(Repository().UpdateFirstName("พลอย"));
    auto& state = foundation::PodProvider::Instance().Get<SettingsPanelPod>();
    // Passing through the tutorial state separates the two moments: the stored name has already
    // changed, yet the label keeps the old one until the Settings state arrives again.
    state.ChangeCurrentSettingsState(SettingsState::Tutorial);
    Settle();
    EXPECT_EQ(view.fullNameText->GetText(), "Ploy Sukjai");
    state.ChangeCurrentSettingsState(SettingsState::Settings);
    Settle();
    EXPECT_EQ(view.fullNameText->GetText(), "พลอย Sukjai");
    Shot("settings");
}

TEST_F(SettingsPanelTest, TheSwitchesSaveTheirPreferencesAndMute) {
    SettingPanelDataView& view = Settings();
    // Both switches begin turned on, and the sprite is the visible sign of the state.
    EXPECT_EQ(view.musicImage->SpriteId(), view.turnOnSprite);
    ASSERT_TRUE(Tap(view.musicButton.Get()));
    // Reading with a default of -1 tells a stored 0 from a preference that was never written. Each
    // switch is checked in three places: the stored value, the sound object it controls and its
    // sprite.
    EXPECT_EQ(Prefs().GetInt(foundation::BGMManager::PREFERENCE_KEY, -1), 0);
    EXPECT_FALSE(foundation::BGMManager::Instance().isOn());
    EXPECT_EQ(view.musicImage->SpriteId(), view.turnOffSprite);
    ASSERT_TRUE(Tap(view.soundButton.Get()));
    EXPECT_EQ(Prefs().GetInt(foundation::SoundFXManager::PREFERENCE_KEY, -1), 0);
    EXPECT_TRUE(foundation::UISoundLibrary::Instance().Get().IsEffectsMuted());
    EXPECT_EQ(view.soundImage->SpriteId(), view.turnOffSprite);

    // The next start of the panel shows the stored switches; a click turns them back on.
    OpenHome();
    GoTo("Settings/Settings/Show");
    // Opening the home scene again builds a new panel, so the view is fetched anew instead of
    // using the earlier reference.
    SettingPanelDataView& again = Settings();
    EXPECT_EQ(again.musicImage->SpriteId(), again.turnOffSprite);
    EXPECT_EQ(again.soundImage->SpriteId(), again.turnOffSprite);
    ASSERT_TRUE(Tap(again.musicButton.Get()));
    ASSERT_TRUE(Tap(again.soundButton.Get()));
    EXPECT_EQ(Prefs().GetInt(foundation::BGMManager::PREFERENCE_KEY, -1), 1);
    EXPECT_EQ(Prefs().GetInt(foundation::SoundFXManager::PREFERENCE_KEY, -1), 1);
    EXPECT_TRUE(foundation::BGMManager::Instance().isOn());
    EXPECT_FALSE(foundation::UISoundLibrary::Instance().Get().IsEffectsMuted());
}

TEST_F(SettingsPanelTest, LogOutResetsTheUserProgressSignsOutAndLoadsTheLoginScene) {
    SetProgress();
    ASSERT_TRUE(Tap(Settings().logoutButton.Get()));
    Settle();
    // Exactly one dialog may be open, so the title read next is certain to belong to the log-out
    // question.
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    EXPECT_EQ(DialogProbe::Dialogs(runtime)[0].title, L("logout_confirm_header_text"));
    // No only closes.
    ASSERT_TRUE(DialogProbe::Press(runtime, L("logout_confirm_cancel_button_text")));
    Settle();
    // Cancelling is tried first, in the same test, because the progress and the signed-in user
    // must still be whole for the confirmed log-out that follows.
    EXPECT_TRUE(ProgressKept());
    EXPECT_TRUE(App().Auth().CurrentUser().has_value());

    ASSERT_TRUE(Tap(Settings().logoutButton.Get()));
    Settle();
    ASSERT_TRUE(DialogProbe::Press(runtime, L("logout_confirm_confirm_button_text")));
    // Progress, sign-in flag and auth user are checked before the login scene is awaited, so they
    // must already be reset by then and not by that scene's start.
    EXPECT_TRUE(ProgressReset());
    EXPECT_EQ(Prefs().GetInt(UserPod::IS_LOGIN, -1), 0);
    EXPECT_FALSE(App().Auth().CurrentUser().has_value());
    ASSERT_TRUE(ReachesLogin());
    // Saved: a fresh store on the same file reads the same.
    auto reopened = platform::prefs::Preferences::Open(folder / "prefs");
    // Read through a second store opened on the same folder, so the values must have reached the
    // disk. A missing key would read as -1 and fail.
    EXPECT_EQ(reopened->GetInt(UserPod::IS_LOGIN, -1), 0);
    EXPECT_EQ(reopened->GetInt(home::ClickBonus::KEY, -1), 0);
}

TEST_F(SettingsPanelTest, DeletionRemovesTheAccountAndItsLocalRowsThenLoadsTheLoginScene) {
    SetProgress();
    // An entry in a collection below the user document, so the test can see that the deletion
    // reaches further than the document itself.
    embedded->Store().Add("users/" + uid + "/diaryList", {{"uid", platform::backend::Value(uid)}});
    // Without rows to begin with, the count of 0 at the end would prove nothing.
    ASSERT_GT(LocalRows("UserLogin"), 0);
    ASSERT_TRUE(Tap(Settings().deleteAccountButton.Get()));
    Settle();
    EXPECT_EQ(DialogProbe::Dialogs(runtime).back().title, L("delete_account_confirm_header_text"));
    ASSERT_TRUE(DialogProbe::Press(runtime, L("delete_account_confirm_button_text")));
    ASSERT_TRUE(ReachesLogin());
    EXPECT_TRUE(ProgressReset());
    EXPECT_EQ(Prefs().GetInt(UserPod::IS_LOGIN, -1), 0);
    EXPECT_FALSE(App().Auth().CurrentUser().has_value());
    EXPECT_FALSE(embedded->Store().Get("users/" + uid).Exists());
    EXPECT_TRUE(embedded->Store().List("users/" + uid + "/diaryList").empty());
    EXPECT_EQ(LocalRows("UserLogin"), 0);
    // The account is gone: it cannot sign in again.
    Outcome<std::shared_ptr<UserBean>> signIn = Await(Pod().Login("ploy@example.com", PASSWORD));
    // The address and password are the ones that worked before, so the refusal comes from the
    // missing account.
    EXPECT_TRUE(signIn.error);
}

TEST_F(SettingsPanelTest, AFailedDeletionShowsTheErrorAndStillSignsOut) {
    SetProgress();
    // The fault is set under the name of the function that deletes the user, so just that remote
    // call fails and the other requests go through.
    embedded->Faults().Set(LoginService::DELETE_USER_FUNCTION, {std::chrono::milliseconds(0), 14, "unavailable"});
    ASSERT_TRUE(Tap(Settings().deleteAccountButton.Get()));
    Settle();
    ASSERT_TRUE(DialogProbe::Press(runtime, L("delete_account_confirm_button_text")));
    ASSERT_TRUE(PumpUntil([&] {
        auto dialogs = DialogProbe::Dialogs(runtime);
        // The confirmation dialog may still be listed when the wait begins, so a list that is not
        // empty is not enough: the latest dialog must be an error.
        return !dialogs.empty() && dialogs.back().isError;
    }));
    SeenDialog error = DialogProbe::Dialogs(runtime).back();
    EXPECT_NE(error.code.find("9999"), std::string::npos);
    EXPECT_TRUE(App().Auth().CurrentUser().has_value()) << "nothing happens before the user answers";
    // Presses the last button the error dialog offers, whatever its label; after this answer the
    // app signs out and goes to the login scene.
    ASSERT_TRUE(DialogProbe::Press(runtime, error.buttons.back()));
    ASSERT_TRUE(ReachesLogin());
    EXPECT_EQ(Prefs().GetInt(UserPod::IS_LOGIN, -1), 0);
    EXPECT_FALSE(App().Auth().CurrentUser().has_value());
    // Here the outcome parts from a successful deletion: the user is signed out and the flag is 0,
    // but the progress and the user document stay, since the account still exists.
    EXPECT_TRUE(ProgressKept());
    EXPECT_TRUE(embedded->Store().Get("users/" + uid).Exists());
}

} // namespace
} // namespace accounts::testing
