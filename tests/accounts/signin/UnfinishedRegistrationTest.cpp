// A registration cut short is finished by the next e-mail sign-in on the real login scene: an
// account without its registration award gets it once, and an account without a user record goes
// on to the registration form with its address, past the password step, to its record and award.

#include "PanelFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "accounts/registration/RegisterPanelView.h"
#include "accounts/registration/SelectBotPanelView.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPanelView.h"
#include "accounts/signin/LoginPod.h"
#include "accounts/signin/LoginSceneBuilder.h"
#include "foundation/input/RegistField.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"
#include "points/popup/RecievedPointPanelBuilder.h"
#include "points/popup/RecievedPointPanelView.h"

#include <string>

namespace accounts::testing {
namespace {

using platform::backend::Value;

// Follows a sign-in from the login form to the home scene and on to the points popup. Beside what
// is on screen, the tests read the stored user document and the points history, because a popup
// alone would not show whether an award was written once or twice.
class UnfinishedRegistrationTest : public PanelFixture {
protected:
    static constexpr const char* HOME = "HomeScene";

    UnfinishedRegistrationTest() {
        LoginSceneBuilder::Register(runtime);
        runtime.Scenes().RegisterScene(HOME, [](platform::runtime::Scene& scene) {
            platform::runtime::SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
            // The popup is built into the home scene because the award is shown there, after the
            // login scene has been left.
            points::RecievedPointPanelBuilder::Build(&canvas);
        });
    }

    // Looks the view up by its type on each use, since a scene load replaces the panels and an
    // older reference would no longer be valid.
    template <class View> View& Find() {
        auto views = runtime.Scenes().FindObjectsOfType<View>();
        EXPECT_EQ(views.size(), 1u);
        return *views.front();
    }
    // Loads the login scene afresh and returns right after the tap, so the caller has to wait for
    // the outcome. The form is filled with PASSWORD, so the account must have been made with it.
    void SignIn(const std::string& email) {
        auto load = runtime.Scenes().LoadSceneAsync(LoginSceneBuilder::SCENE_NAME);
        ASSERT_TRUE(PumpUntil([&] { return load->IsDone(); }));
        runtime.Step(2);
        Find<LoginPanelView>().emailRegisField->inputField->SetText(email);
        Find<LoginPanelView>().passwordRegisField->inputField->SetText(PASSWORD);
        ASSERT_TRUE(Tap(Find<LoginPanelView>().loginButton.Get()));
    }
    bool ReachesHome() {
        return PumpUntil([&] { return runtime.Scenes().ActiveSceneName() == HOME; }, std::chrono::seconds(20));
    }
    // Returns null while no popup exists, as before the home scene is there, so callers check the
    // pointer first.
    points::RecievedPointPanelView* Popup() {
        auto views = runtime.Scenes().FindObjectsOfType<points::RecievedPointPanelView>();
        return views.empty() ? nullptr : views.front();
    }
    // The text is read only after the popup is showing, when the pointer cannot be null. The
    // number may stand anywhere in the description, so the wording around "50" does not matter.
    bool PopupShows(int points) {
        return PumpUntil([&] { return Popup() && Popup()->IsShow(); }) &&
               Popup()->descriptionText->GetText().find(std::to_string(points)) != std::string::npos;
    }
    size_t HistoryCount(const std::string& uid) { return embedded->Store().List("users/" + uid + "/userHistoryPoints").size(); }
};

TEST_F(UnfinishedRegistrationTest, AnAccountWithoutItsAwardGetsItOnceAtTheNextSignIn) {
    const std::string uid = SignedInUser("ploy@example.com");   // record written, award never asked
    App().Auth().SignOut();

    SignIn("ploy@example.com");
    ASSERT_TRUE(ReachesHome());
    EXPECT_TRUE(PopupShows(50)) << "the points of the award arrive with the home scene";
    EXPECT_EQ(StoredUserDocument(uid).at("point"), Value(50));

    Pod().LogOut();
    SignIn("ploy@example.com");
    ASSERT_TRUE(ReachesHome());
    // A popup that must not come cannot be waited for, so a fixed settling time gives a late one
    // the chance to appear.
    Settle(3);
    EXPECT_TRUE(!Popup() || !Popup()->IsShow()) << "a complete account is not awarded again";
    // A second award would leave two history entries and raise the points above 50, so the history
    // and the total are both checked.
    EXPECT_EQ(HistoryCount(uid), 1u);
    EXPECT_EQ(StoredUserDocument(uid).at("point"), Value(50));
}

TEST_F(UnfinishedRegistrationTest, AnAccountWithoutARecordGoesOnToTheFormWithItsAddressAndEndsComplete) {
    // Creates the account at the sign-in service alone, so no user document is written. This is
    // the state a registration leaves when it stops between those two steps.
    auto made = App().Auth().CreateUserWithEmailAndPassword("lost@example.com", PASSWORD);
    made.Wait();
    const std::string uid = made.Result().uid;
    App().Auth().SignOut();

    SignIn("Lost@example.com");
    ASSERT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/CustomerAgreement"; })) << CurrentNode();
    Settle();
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty()) << "no error 9991";
    LoginPod& loginPod = foundation::PodProvider::Instance().Get<LoginPod>();
    EXPECT_EQ(loginPod.UnfinishedEmail, "lost@example.com");

    // Past the agreement (its own tests read it to the end), the form as a person fills it.
    LoginGraphStateController::Instance().GotoNodeByName("Login/Register");
    runtime.Step(2);
    RegisterPanelView& form = Find<RegisterPanelView>();
    // Fills the names, the school and the province but not the address. The e-mail found in the
    // stored document at the end must therefore have been carried over from the sign-in.
    for (auto [field, text] : {std::pair{form.firstNameRegisField.Get(), "พลอย"}, std::pair{form.lastNameRegisField.Get(), "สุขใจ"},
                               std::pair{form.nickNameRegisField.Get(), "Lost"},
                               std::pair{form.schoolNameRegisField.Get(), "เตรียมอุดมศึกษา"},
                               std::pair{form.provinceRegisField.Get(), "กรุงเทพมหานคร"}}) {
        field->inputField->SetText(text);
    }
    ASSERT_TRUE(Tap(form.nextButton.Get()));
    runtime.Step(2);
    // An e-mail account takes the Facebook node here, because that way leads to the bot choice
    // without asking for a password.
    EXPECT_EQ(CurrentNode(), "Login/SelectBot/Facebook") << "the account has its password already";
    ASSERT_TRUE(Tap(Find<SelectBotPanelView>().nextButton.Get()));

    ASSERT_TRUE(ReachesHome());
    // The uid from the start of the test shows that the record was added to the existing account.
    EXPECT_EQ(Repository().user->uid, uid) << "the same account, not a new one";
    auto stored = StoredUserDocument(uid);
    EXPECT_EQ(stored.at("email"), Value("lost@example.com"));
    EXPECT_EQ(stored.at("nickName"), Value("Lost"));
    EXPECT_TRUE(PopupShows(50));
    EXPECT_EQ(HistoryCount(uid), 1u);
}

} // namespace
} // namespace accounts::testing
