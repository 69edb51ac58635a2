// The sign-in panel on the real login scene: the form's checks, e-mail sign-in and the dialogs of
// its failures, automatic sign-in from "IsLogin", the Apple credential check before it, and the
// Facebook sign-in from the panel's button.

#include "PanelFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "accounts/signin/LoginPanelView.h"
#include "accounts/signin/LoginPod.h"
#include "accounts/signin/LoginSceneBuilder.h"
#include "accounts/social/ApplePod.h"
#include "accounts/social/AppleService.h"
#include "accounts/social/SocialSignInPlatform.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "platform/graph/GraphController.h"
#include "platform/social/AppleAuthorizationError.h"
#include "platform/social/AppleSignInSupport.h"
#include "platform/social/LocalAppleAuthManager.h"
#include "platform/social/LocalAppleProvider.h"
#include "platform/social/LocalFacebookSdk.h"
#include "platform/social/SocialPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

namespace accounts::testing {
namespace {

using platform::prefs::Preferences;

// Drives the sign-in panel through its fields and buttons and judges the result by what a person
// would see: the active scene, the cover, the loading overlay and the dialogs. The helpers look
// objects up again on every call, because a test may load the login scene more than once and each
// load brings a new panel.
class SignInPanelTest : public PanelFixture {
protected:
    static constexpr const char* HOME = "HomeScene";

    // Both scenes are registered before a test loads one. The home scene holds just a canvas with
    // the loading panel, as the tests ask no more of it than that it becomes the active scene.
    SignInPanelTest() {
        LoginSceneBuilder::Register(runtime);
        runtime.Scenes().RegisterScene(HOME, [](platform::runtime::Scene& scene) {
            foundation::FoundationTemplates::AddAPILoadingPanel(foundation::AppScenes::BuildMasterCanvas(scene));
        });
    }
    // The flag is static and outlives the fixture, so it is cleared here; otherwise the Apple
    // button would also be on for a later test that expects it off.
    ~SignInPanelTest() override { platform::social::AppleSignInSupport::SetSupported(false); }

    // Call this before LoadLoginScene: the flag is acted upon while the scene starts.
    void SetIsLogin(int value) {
        Preferences::Default().SetInt(UserPod::IS_LOGIN, value);
        Preferences::Default().Save();
    }
    int64_t IsLogin() const { return Preferences::Default().GetInt(UserPod::IS_LOGIN, 0); }

    // Waits for the load and then runs two more frames, so the panel has started before it is
    // examined. A failed ASSERT leaves this helper but not the calling test, which goes on to its
    // own checks.
    void LoadLoginScene() {
        auto load = runtime.Scenes().LoadSceneAsync(LoginSceneBuilder::SCENE_NAME);
        ASSERT_TRUE(PumpUntil([&] { return load->IsDone(); }));
        runtime.Step(2);
    }
    // The limit is set explicitly because the wait covers the sign-in, the reading of the record
    // and the scene change together.
    bool ReachesHome() {
        return PumpUntil([&] { return runtime.Scenes().ActiveSceneName() == HOME; }, std::chrono::seconds(20));
    }

    LoginPanelView& Panel() {
        auto panels = runtime.Scenes().FindObjectsOfType<LoginPanelView>();
        EXPECT_EQ(panels.size(), 1u);
        return *panels.front();
    }
    // The cover may be missing, which counts as not shown. ActiveInHierarchy also turns false when
    // a parent of the cover is switched off.
    bool CoverShown() { return Panel().foreground && Panel().foreground->ActiveInHierarchy(); }
    // Several views can be registered under this name, for instance one from each scene, so one
    // that is both visible and on an active object is enough.
    bool OverlayShown() {
        auto views = platform::ui::UIRegistry::FindViews("APILoading", "APILoadingPanel");
        for (auto* view : views) {
            if (view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) return true;
        }
        return false;
    }
    // Counts the shows still waiting for their hide. Zero therefore proves that the calls were
    // balanced, which a hidden overlay alone would not.
    int OverlayCount() { return foundation::APILoading::Instance().ShowCount(); }

    void Type(const std::string& email, const std::string& password) {
        Panel().emailRegisField->inputField->SetText(email);
        Panel().passwordRegisField->inputField->SetText(password);
    }
    // Reads the line's own switch and not that of its parents, so the answer does not depend on
    // whether the panel around it is showing.
    bool ErrorLineShown(foundation::RegistField* field) { return field->errorText->GetSceneObject().ActiveSelf(); }

    // Zero or several dialogs are recorded as a failure without ending the test. With none, an
    // empty SeenDialog is returned, so the caller's comparisons can still run.
    SeenDialog OnlyDialog() {
        auto dialogs = DialogProbe::Dialogs(runtime);
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs.empty() ? SeenDialog{} : dialogs.back();
    }
};

TEST_F(SignInPanelTest, ANewDeviceShowsTheUsablePanelAtOnceWithTheLoginButtonOffUntilBothFieldsAreValid) {
    LoadLoginScene();
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(OverlayCount(), 0) << "no backend call without IsLogin";
    EXPECT_EQ(CurrentNode(), LoginSceneBuilder::START_NODE);
    EXPECT_FALSE(Panel().loginButton->IsInteractable());
    // Nothing has been typed yet, so an empty field shows no error. The last row of the table
    // below empties the fields after use, and there the same emptiness is an error.
    EXPECT_FALSE(ErrorLineShown(Panel().emailRegisField.Get()));
    EXPECT_FALSE(Panel().appleLoginButton->GetSceneObject().ActiveSelf()) << "no Sign in with Apple here";

    struct Case {
        const char* email;
        const char* password;
        bool usable;
        bool emailError;
        bool passwordError;
    };
    // All rows use the same panel, so each one also checks that the errors of the row before are
    // withdrawn. The password limit lies between "12345", refused with five characters, and
    // "123456", accepted with six. The Thai password has eight code points and shows that letters
    // outside ASCII are accepted.
    for (const Case& c : {Case{"ploy@example.com", "12345", false, false, true},
                          Case{"ploy@example.com", "123456", true, false, false},
                          Case{"not-an-address", "123456", false, true, false},
                          Case{"ploy@example.com", "รหัสผ่าน", true, false, false},
                          Case{"", "", false, true, true}}) {
        Type(c.email, c.password);
        EXPECT_EQ(Panel().loginButton->IsInteractable(), c.usable) << c.email << " / " << c.password;
        EXPECT_EQ(ErrorLineShown(Panel().emailRegisField.Get()), c.emailError) << c.email;
        EXPECT_EQ(ErrorLineShown(Panel().passwordRegisField.Get()), c.passwordError) << c.password;
    }
}

TEST_F(SignInPanelTest, EmailSignInRefusalsShowTheSignInMessageWithOneConfirmThatRetriesNothing) {
    // The account is made and then signed out, so that it exists for the backend while the form
    // has to do the signing in.
    SignedInUser("ploy@example.com");
    App().Auth().SignOut();
    LoadLoginScene();

    struct Case {
        const char* email;
        const char* password;
        const char* code;
    };
    for (const Case& c : {Case{"ploy@example.com", "wrong-pass", "ErrorCode:1012"},
                          Case{"nobody@example.com", PASSWORD, "ErrorCode:1014"}}) {
        SCOPED_TRACE(c.email);
        Type(c.email, c.password);
        ASSERT_TRUE(Tap(Panel().loginButton.Get()));
        // Looked at before any waiting, so the overlay must already be up when the tap returns.
        EXPECT_TRUE(OverlayShown());
        ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
        // The wait above ends at the first dialog. The extra frames give a second one time to
        // appear, which OnlyDialog would then report.
        Settle();
        SeenDialog dialog = OnlyDialog();
        EXPECT_TRUE(dialog.isError);
        EXPECT_EQ(dialog.title, L("error_something_wrong_title"));
        EXPECT_EQ(dialog.message, L("error_verify_login"));
        EXPECT_EQ(dialog.code, c.code);
        EXPECT_EQ(dialog.buttons, std::vector<std::string>{L("error_confirm")});
        EXPECT_FALSE(OverlayShown()) << "the overlay goes before the dialog";

        ASSERT_TRUE(DialogProbe::Press(runtime, L("error_confirm")));
        Settle();
        EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
        EXPECT_EQ(OverlayCount(), 0) << "confirm starts no second sign-in";
        EXPECT_EQ(runtime.Scenes().ActiveSceneName(), LoginSceneBuilder::SCENE_NAME);
    }

    // The same panel must still work after two refusals, so the right password is tried without
    // loading the scene again.
    Type("ploy@example.com", PASSWORD);
    ASSERT_TRUE(Tap(Panel().loginButton.Get()));
    EXPECT_TRUE(ReachesHome());
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    ASSERT_TRUE(Pod().GetUserBean());
    EXPECT_EQ(Pod().GetUserBean()->nickName, "Ploy");
    EXPECT_EQ(IsLogin(), 0) << "the home panel sets IsLogin, not the sign-in";
}

TEST_F(SignInPanelTest, IsLoginOneSignsInAutomaticallyBehindTheCoverAndZeroShowsThePanel) {
    SignedInUser();
    SetIsLogin(0);
    LoadLoginScene();
    // Nothing is expected to happen here, so there is no condition to wait for; settling gives an
    // unwanted automatic sign-in time to show itself.
    Settle();
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), LoginSceneBuilder::SCENE_NAME);
    EXPECT_EQ(OverlayCount(), 0);

    // The account stays signed in throughout, so the flag is the only difference between the two
    // loads and alone decides whether the panel or the home scene comes.
    SetIsLogin(1);
    LoadLoginScene();
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(ReachesHome());
    EXPECT_EQ(IsLogin(), 1);
}

TEST_F(SignInPanelTest, AFailedAutomaticReadClearsIsLoginShowsThePanelAndOffersTheRetry) {
    SetIsLogin(1);  // nobody is signed in on this device
    LoadLoginScene();
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    Settle();
    // With the flag back at 0 the next load of the scene would show the panel and not repeat the
    // failed sign-in.
    EXPECT_EQ(IsLogin(), 0);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(OverlayCount(), 0);
    SeenDialog dialog = OnlyDialog();
    EXPECT_EQ(dialog.code, "ErrorCode:2000");
    EXPECT_EQ(dialog.buttons, (std::vector<std::string>{L("error_retry"), L("error_cancel")}));

    // Retry runs the automatic sign-in again: it fails the same way, with a new dialog.
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
    // Waits until the second attempt has taken its overlay down again. Exactly one dialog then
    // shows that the new failure did not stack its dialog on the old one.
    ASSERT_TRUE(PumpUntil([&] { return DialogProbe::Dialogs(runtime).size() == 1 && !OverlayShown(); }));
    Settle();
    EXPECT_EQ(OnlyDialog().code, "ErrorCode:2000");
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_cancel")));
    Settle();
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_EQ(OverlayCount(), 0);
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), LoginSceneBuilder::SCENE_NAME);
}

// Where Sign in with Apple is supported: the credential of the stored Apple user is checked
// before the automatic sign-in.
class AppleCheckTest : public SignInPanelTest {
protected:
    // Runs after the base constructor but before a test loads the scene, so the panel finds
    // support switched on when it starts. The base destructor switches it off again.
    AppleCheckTest() {
        platform::social::AppleSignInSupport::SetSupported(true);
        SocialSignInPlatform::Ensure();
    }
    // An account signed in, its record held, and an Apple user stored as after an Apple sign-in.
    std::string StoreAppleUser(const std::string& email = "ploy@example.com") {
        SignedInUser(email);
        // Signing in at the provider makes the credential known there. The returned user id is
        // what gets stored and what the tests later revoke or transfer, so both sides speak of the
        // same credential.
        auto credential = platform::social::SocialPlatform::AppleProvider().SignIn({email, "Ploy", "S"}, "n");
        Preferences::Default().SetString(AppleService::AppleUserIdKey, credential.user);
        SetIsLogin(1);
        return credential.user;
    }
};

TEST_F(AppleCheckTest, ACredentialNoLongerAuthorisedSignsOutAndNeverSignsInAutomatically) {
    // The first two values are definite answers that the credential is gone; with the third the
    // question itself fails and nothing is learned about the credential.
    enum class Loss { Revoked, Transferred, CheckFails };
    for (Loss loss : {Loss::Revoked, Loss::Transferred, Loss::CheckFails}) {
        SCOPED_TRACE(static_cast<int>(loss));
        const std::string appleUser = StoreAppleUser("apple" + std::to_string(static_cast<int>(loss)) + "@example.com");
        // A held record is returned without a backend read, so an automatic sign-in would succeed
        // easily here. Staying on the login scene thus shows that the check stopped it.
        ASSERT_TRUE(Result(Pod().GetUserData(false))) << "a record is held in memory";
        if (loss == Loss::Revoked) platform::social::SocialPlatform::AppleProvider().Revoke(appleUser);
        if (loss == Loss::Transferred) platform::social::SocialPlatform::AppleProvider().Transfer(appleUser);
        if (loss == Loss::CheckFails) {
            auto& apple = foundation::PodProvider::Instance().Get<ApplePod>();
            // Init comes first so that there is an auth object to prepare. The failure must be set
            // before the scene loads, because the check runs during its start.
            apple.Init().Subscribe();
            apple.GetIAppleAuth()->FailNextCredentialState({1004, "request failed"});
        }
        LoadLoginScene();
        EXPECT_TRUE(Panel().appleLoginButton->GetSceneObject().ActiveSelf());
        // The check runs while the panel is still covered, so the outcome is examined once both
        // the cover and the overlay are gone.
        ASSERT_TRUE(PumpUntil([&] { return !CoverShown() && !OverlayShown(); }));
        Settle();
        EXPECT_EQ(runtime.Scenes().ActiveSceneName(), LoginSceneBuilder::SCENE_NAME);
        EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
        EXPECT_EQ(OverlayCount(), 0);
        // A lost credential ends the session, clears the flag and forgets the stored Apple user. A
        // failed check leaves the flag and the stored user alone, although it too shows the panel
        // instead of signing in.
        if (loss == Loss::CheckFails) {
            EXPECT_EQ(IsLogin(), 1) << "an unanswered check signs nobody out";
            EXPECT_TRUE(Preferences::Default().HasKey(AppleService::AppleUserIdKey));
        } else {
            EXPECT_EQ(IsLogin(), 0);
            EXPECT_FALSE(Preferences::Default().HasKey(AppleService::AppleUserIdKey));
            EXPECT_FALSE(App().Auth().CurrentUser()) << "signed out";
        }
        // A failed check keeps the key, so it is removed here to end every round without a stored
        // user.
        Preferences::Default().DeleteKey(AppleService::AppleUserIdKey);
    }
}

TEST_F(AppleCheckTest, AnAuthorisedCredentialGoesOnToTheAutomaticSignIn) {
    StoreAppleUser();
    LoadLoginScene();
    // The cover stays up during the check and the sign-in after it, so the panel does not flash up
    // on the way home.
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(ReachesHome());
}

class FacebookPanelTest : public SignInPanelTest {
protected:
    // Sets up the social platform before a scene loads, so the picker and the Facebook side are
    // there for the tests to steer.
    FacebookPanelTest() { SocialSignInPlatform::Ensure(); }
    platform::social::LocalAccountPicker& Picker() { return platform::social::SocialPlatform::Picker(); }
    // Answers the provider's screen the way a person does: a tap on one of its buttons.
    bool TapPicker(const std::string& name) {
        auto views = platform::ui::UIRegistry::FindViews("AccountPicker", "AccountPicker");
        // The picker's view stays registered after it closes, so finding it is not enough; it must
        // also be visible.
        if (views.empty() || !views.front()->IsVisible()) return false;
        // Goes on to the next button of that name when a tap is not accepted, and reports false if
        // none accepts it.
        for (auto* button : platform::ui::UIRegistry::FindButtons("AccountPicker", name)) {
            if (Tap(button)) return true;
        }
        return false;
    }
    // Taps the Facebook button and answers the picker with answer (which returns whether it answered).
    template <class Answer> void FacebookSignIn(Answer answer) {
        // The answer is passed as a callable because the picker opens some time after the tap;
        // answering earlier would find nothing to answer.
        ASSERT_TRUE(Tap(Panel().facebookLoginButton.Get()));
        ASSERT_TRUE(PumpUntil([&] { return Picker().IsOpen(); })) << "Facebook was not asked";
        ASSERT_TRUE(answer());
    }
};

TEST_F(FacebookPanelTest, CancelAndProviderErrorsShowTheFacebookDialogWithCode1100) {
    LoadLoginScene();
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "provider error");
        if (cancel) {
            FacebookSignIn([&] { return TapPicker("Cancel"); });
        } else {
            // The failure is set before the tap and ends the login without an answer from the
            // picker, so this branch does not use FacebookSignIn, which would wait for the picker
            // to open.
            platform::social::SocialPlatform::Facebook().FailNextLogin("Facebook is unreachable");
            ASSERT_TRUE(Tap(Panel().facebookLoginButton.Get()));
        }
        ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
        Settle();
        SeenDialog dialog = OnlyDialog();
        EXPECT_EQ(dialog.title, L("error_something_wrong_title"));
        EXPECT_EQ(dialog.message, L("error_facebook_login"));
        EXPECT_EQ(dialog.code, "ErrorCode:1100");
        EXPECT_EQ(dialog.buttons, std::vector<std::string>{L("error_confirm")});
        EXPECT_FALSE(OverlayShown());
        ASSERT_TRUE(DialogProbe::Press(runtime, L("error_confirm")));
        Settle();
        EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
        EXPECT_EQ(OverlayCount(), 0);
    }
}

TEST_F(FacebookPanelTest, ANewAccountGoesToRegistrationAndARegisteredOneHomeAndAfterLogOutFacebookIsAskedAgain) {
    LoadLoginScene();
    // The pod belongs to the provider and not to the scene, so this reference is used for the flag
    // and the state while the panels change.
    auto& loginPod = foundation::PodProvider::Instance().Get<LoginPod>();

    // A person new to the app: the flag, and "Login/About", whose graph goes on to the agreement.
    FacebookSignIn([&] { return TapPicker("Account1"); });
    ASSERT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/CustomerAgreement"; }));
    Settle();
    EXPECT_FALSE(platform::ui::UIRegistry::FindViews("AccountPicker", "AccountPicker").front()->IsVisible());
    EXPECT_TRUE(loginPod.IsRegistedFacebook);
    EXPECT_EQ(loginPod.state.Value(), LoginState::CustomerAgreement);
    EXPECT_EQ(OverlayCount(), 0) << "one hide for the one show";
    EXPECT_FALSE(OverlayShown());
    // Kept for the comparisons below: the same person must come back with this uid, and another
    // person with a different one.
    const std::string firstUid = Repository().user->uid;

    // Registration makes the document; back on the panel the flag is cleared.
    RegisterBean bean = NewRegistration("ploy.test@example.com");
    // Registers through the pod and leaves the form aside. The user document then exists, which is
    // what makes the next Facebook sign-in go home and not to the agreement.
    ASSERT_FALSE(Await(Pod().Register(bean, true, false)).error);
    ASSERT_TRUE(Tap(platform::ui::UIRegistry::FindButtons("Login", "CustomerAgreementPanelBack").front()));
    Settle();
    EXPECT_EQ(CurrentNode(), LoginSceneBuilder::START_NODE);
    EXPECT_FALSE(loginPod.IsRegistedFacebook);

    // Choose(1) picks the same person as the "Account1" button did, as the equal uid below
    // confirms; Choose(0) further down picks someone else.
    FacebookSignIn([&] { return Picker().Choose(1); });
    EXPECT_TRUE(ReachesHome());
    EXPECT_EQ(Repository().user->uid, firstUid);

    // Log-out, the login scene again, and another person picks Facebook on the same device.
    Pod().LogOut();
    LoadLoginScene();
    // FacebookSignIn fails unless the picker opens, so this line also checks that the log-out left
    // no Facebook session that would answer in the person's place.
    FacebookSignIn([&] { return Picker().Choose(0); });
    ASSERT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/CustomerAgreement"; }));
    ASSERT_TRUE(Repository().user);
    EXPECT_NE(Repository().user->uid, firstUid) << "the earlier person's token was used";
}

} // namespace
} // namespace accounts::testing
