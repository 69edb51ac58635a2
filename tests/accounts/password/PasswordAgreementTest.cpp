// The password-reset form and the agreement page on a login-scene canvas of their own: the
// form's validation, the reset call and its outcomes, the agreement page's web view that lives
// only in the agreement state, and its agree button that waits for "scrollToEnd". Screenshots of
// the three screens go to shots/ for a person to look at.

#include "AccountsFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "accounts/agreement/AgreementPanel.h"
#include "accounts/agreement/CustomerAgreementView.h"
#include "accounts/agreement/PolicyWebView.h"
#include "accounts/password/ForgotPasswordPanelView.h"
#include "accounts/password/ForgotPasswordSuccessPanelView.h"
#include "accounts/password/PasswordResetPanel.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "backend/EmbeddedBackend.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "platform/graph/GraphController.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "platform/web/WebViewObject.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace accounts::testing {
namespace {

using foundation::LocalizeManager;
namespace fs = std::filesystem;

// BuildScene is registered under this name and Load asks for the same name, so the two uses must
// stay equal.
constexpr const char* SCENE = "PasswordAgreementScene";
// The graph's start node and the target of the three back links. It is added without a panel, so
// being here means that none of the tested screens has been opened by the graph.
constexpr const char* START = "Login/Login";

using SceneObject = platform::runtime::SceneObject;

// Initialises the panels the way the login scene's root does.
class PanelsRoot : public platform::runtime::Component {
public:
    // Filled in by BuildScene while the object is still switched off. The tests later reach the
    // form and the success view through this copy.
    PasswordResetPanel::Views reset;
    // Has to be set before the object is switched on, because OnEnable dereferences it without a
    // check.
    CustomerAgreementView* agreement = nullptr;

protected:
    // Hands the shared LoginPod to the three views, so a state change made by one of them is seen
    // by the others and by the tests through Pod(). ErrorFactory is initialised before the views,
    // ahead of anything they could report.
    void OnEnable() override {
        if (done) return;
        done = true;
        foundation::ErrorFactory::Instance().Init();
        LoginPod& pod = foundation::PodProvider::Instance().Get<LoginPod>();
        reset.form->Init(pod);
        reset.success->Init(pod);
        agreement->Init(pod);
    }

private:
    // Keeps a second activation of the object from running Init on the views again.
    bool done = false;
};

// Builds the canvas with its panels first, then the graph that refers to those panels by name, and
// last the root that initialises the views. The root comes last because it needs the view
// references that the two Build calls return.
void BuildScene(platform::runtime::Scene& scene) {
    SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
    PasswordResetPanel::Views reset = PasswordResetPanel::Build(canvas);
    CustomerAgreementView& agreement = AgreementPanel::Build(canvas);
    // The tests read APILoading's show count to check that no loading overlay is left behind after
    // a request, so the scene needs this panel too.
    foundation::FoundationTemplates::AddAPILoadingPanel(canvas);

    SceneObject& navigation = scene.CreateObject("LoginGraph");
    auto& graph = navigation.AddComponent<platform::graph::GraphController>();
    platform::graph::Graph& nodes = graph.GetGraph();
    nodes.AddNode(START);
    // One row per screen: the graph node, the panel that is visible while the node is active, and
    // the button that leads back to START.
    struct Screen {
        const char* node;
        const char* panel;
        const char* back;
    };
    for (const Screen& s : {Screen{"Login/ForgotPassword", PasswordResetPanel::PANEL, PasswordResetPanel::BACK_BUTTON},
                            Screen{"Login/ForgotPasswordSuccess", PasswordResetPanel::SUCCESS_PANEL,
                                   PasswordResetPanel::SUCCESS_BUTTON},
                            Screen{"Login/CustomerAgreement", AgreementPanel::PANEL, AgreementPanel::DECLINE_BUTTON}}) {
        // Entering the node shows its panel, leaving it hides the panel again, and a tap on the
        // back button moves the graph to START. For the success screen that button is the one the
        // user presses to go on.
        nodes.AddNode(s.node).ShowOnEnter("Login", s.panel).HideOnExit("Login", s.panel).LinkOnButton("Login", s.back,
                                                                                                      START);
    }
    nodes.SetStartNode(START);
    auto& controller = navigation.AddComponent<LoginGraphStateController>();
    // Go() moves between screens through this controller's Instance(), so it has to be given the
    // graph built above.
    controller.SetGraphController(graph);

    SceneObject& rootObject = scene.CreateObject("Root");
    // Switched off before PanelsRoot is added, so that OnEnable cannot run while agreement is
    // still null. The SetActive(true) below, after both fields are set, is what starts the
    // initialisation.
    rootObject.SetActive(false);
    auto& root = rootObject.AddComponent<PanelsRoot>();
    root.reset = reset;
    root.agreement = &agreement;
    rootObject.SetActive(true);
}

class PasswordAgreementTest : public AccountsFixture {
protected:
    // Registers the scene while the fixture is constructed, so that Load can find it by name in
    // each test body.
    PasswordAgreementTest() { runtime.Scenes().RegisterScene(SCENE, BuildScene); }

    // Waits for the asynchronous load and then runs two more frames before a test touches the
    // views. A failed ASSERT leaves just this helper, not the calling test.
    void Load() {
        auto load = runtime.Scenes().LoadSceneAsync(SCENE);
        ASSERT_TRUE(PumpUntil([&] { return load->IsDone(); }));
        runtime.Step(2);
    }
    // Moves the runtime on by 30 x 30 = 900 ms in small steps, with at least 60 ms of real sleep
    // in between for work that does not run on this thread, and then pumps until nothing is
    // pending.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            runtime.AdvanceMillis(30);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        runtime.PumpUntilIdle();
    }
    // Expects exactly one T in the loaded scenes. A different count fails the test but does not
    // stop it, and front() needs at least one match, so call this after Load.
    template <class T> T& Only() {
        auto found = runtime.Scenes().FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    ForgotPasswordPanelView& Form() { return *Only<PanelsRoot>().reset.form; }
    LoginPod& Pod() { return foundation::PodProvider::Instance().Get<LoginPod>(); }
    void Go(const std::string& node) { LoginGraphStateController::Instance().GotoNodeByName(node); }
    // Gives an empty string when the graph has no active node, so that comparisons with a node
    // name simply fail.
    std::string Node() {
        auto* node = Only<platform::graph::GraphController>().ActiveNode();
        return node ? node->Name() : "";
    }
    // Reads the line's own switch and not its visibility on screen, so it also gives an answer
    // after the form's panel has been hidden.
    bool ErrorLineShown() { return Form().errorText->GetSceneObject().ActiveSelf(); }
    // Calls the button's handler directly, but first refuses what a user could not press: a
    // missing button, one that is hidden, or one that does not accept taps. A false result
    // therefore also serves as a check that a button is off.
    bool Tap(platform::ui::Button* button) {
        if (!button || !button->GetSceneObject().ActiveInHierarchy() || !button->IsTappable()) return false;
        button->OnTap();
        return true;
    }
    backend::EmbeddedBackend& Embedded() { return *embedded; }
    // Adds the comparison's result, 1 or 0, for each mail. The outbox is not emptied between
    // calls, so the count covers the whole test so far.
    size_t ResetMails() {
        size_t count = 0;
        for (const auto& mail : embedded->GetOutbox().List()) count += mail.kind == "password-reset";
        return count;
    }
    // Writes a 720 x 1280 picture below the working directory. An existing folder is no error, and
    // a picture of the same name is replaced.
    void Shot(const std::string& name) {
        fs::create_directories("shots");
        std::string error;
        ASSERT_TRUE(renderer.Snapshot(runtime, "shots/" + name + ".png", 720, 1280, &error)) << error;
    }
    void SendReset(const std::string& email) {
        Form().emailInputField->SetText(email);
        ASSERT_TRUE(Tap(Form().nextButton.Get())) << email;
        // Stops at whichever comes first, the move to another node or a dialog. It therefore has
        // to start on the form with no dialog open, or it would return before the request has been
        // answered.
        ASSERT_TRUE(PumpUntil([&] { return Node() != "Login/ForgotPassword" || !DialogProbe::Dialogs(runtime).empty(); }));
        Settle();
    }

    // Made first, so every text is measured with Pango.
    platform::render::SceneRenderer renderer;
};

TEST_F(PasswordAgreementTest, TheSendButtonWorksOnlyForAnAddressAndTheErrorLineTellsWhy) {
    Load();
    Go("Login/ForgotPassword");
    Settle();
    EXPECT_EQ(Pod().state.Value(), LoginState::ForgotPassword);
    // An untouched empty form keeps the button off without complaining. The error line appears
    // once the text has changed, which is why the empty text in the table below does expect it.
    EXPECT_FALSE(Form().nextButton->IsInteractable());
    EXPECT_FALSE(ErrorLineShown());
    struct Case {
        const char* email;
        bool valid;
    };
    // The order matters: the empty text follows "ploy@", so setting it is a real change that the
    // form has to react to. Valid and invalid rows are mixed to make the button and the line
    // switch in both directions.
    for (const Case& c : {Case{"not-an-address", false}, Case{"ploy@example.com", true}, Case{"ploy@", false},
                          Case{"", false}, Case{"ploy.sukjai@school.ac.th", true}}) {
        Form().emailInputField->SetText(c.email);
        EXPECT_EQ(Form().nextButton->IsInteractable(), c.valid) << c.email;
        EXPECT_EQ(ErrorLineShown(), !c.valid) << c.email;
    }
    Form().emailInputField->SetText("bad");
    EXPECT_FALSE(Tap(Form().nextButton.Get())) << "an invalid address cannot be sent";
    // Calls the handler past the disabled button, to show that it checks the address itself and
    // sends neither a request nor a mail.
    Form().OnClickNext();
    runtime.PumpUntilIdle();
    EXPECT_EQ(ResetMails(), 0u);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);

    // Back empties the form.
    Form().emailInputField->SetText("ploy@example.com");
    // A valid address was typed just before, so the empty field, the disabled button and the
    // hidden error line afterwards come from the back button and not from the form's first state.
    Tap(Form().backButton.Get());
    Settle();
    EXPECT_EQ(Form().emailInputField->GetText(), "");
    EXPECT_FALSE(Form().nextButton->IsInteractable());
    EXPECT_FALSE(ErrorLineShown());
    EXPECT_EQ(Node(), START);
}

TEST_F(PasswordAgreementTest, KnownAndUnknownAddressesGetTheSameAnswerAndTheLinkSetsANewPassword) {
    // Creates the account that the reset mail needs. The sign-out leaves the account in place but
    // without a session, as for someone who forgot the password.
    SignedInUser("ploy@example.com");
    App().Auth().SignOut();
    Load();
    Go("Login/ForgotPassword");
    Settle();
    Form().emailInputField->SetText("ploy@example.com");
    Shot("password_reset_form");

    SendReset("ploy@example.com");
    EXPECT_EQ(Node(), "Login/ForgotPasswordSuccess");
    EXPECT_EQ(Pod().state.Value(), LoginState::ForgotPasswordSuccess);
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_EQ(Form().emailInputField->GetText(), "") << "returning shows an empty form";
    EXPECT_FALSE(Form().nextButton->IsInteractable());
    EXPECT_EQ(ResetMails(), 1u);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    Shot("password_reset_sent");

    Tap(Only<PanelsRoot>().reset.success->nextButton.Get());
    Settle();
    EXPECT_EQ(Node(), START);
    Go("Login/ForgotPassword");
    Settle();
    SendReset("nobody@example.com");
    EXPECT_EQ(Node(), "Login/ForgotPasswordSuccess") << "an unknown address looks the same";
    EXPECT_EQ(ResetMails(), 1u) << "but no mail goes out";

    // The link in the mail sets a new password, which then signs in.
    std::string body = Embedded().GetOutbox().List().back().body;
    // Takes what follows the last "=" in the mail, so a body ending in "x=abc" gives "abc". The
    // link has to be the last thing in the body and its token may not contain "=".
    std::string token = body.substr(body.rfind('=') + 1);
    // Uses the token directly on the embedded backend, in place of the web page behind the link.
    // The sign-in that follows goes through the app's own client.
    Embedded().Auth().ResetPassword(token, "brand-new-pw");
    auto signIn = App().Auth().SignInWithEmailAndPassword("ploy@example.com", "brand-new-pw");
    signIn.Wait();
    EXPECT_FALSE(signIn.IsFaulted());
}

TEST_F(PasswordAgreementTest, FailuresGoToTheErrorDialogsAndNeverLookLikeSuccess) {
    Load();
    struct Case {
        int status;
        const char* message;
        const char* code;       // the dialog's code line; empty: the reset-sent panel
        bool retries;
    };
    // In the two rows with a dialog the shown code is 2000 plus the status: 14 gives 2014 and 13
    // gives 2013. Only the first of them offers a retry that is followed here.
    const Case cases[] = {
        {14, "unavailable", "ErrorCode:2014", true},
        {13, "auth/internal-error", "ErrorCode:2013", false},  // a failure, not a sent link
        {5, "auth/user-not-found", "", false},                  // would tell who has an account
    };
    for (const Case& c : cases) {
        // Set before the form is sent, so that the backend's answer to the reset call is this
        // status and message.
        Embedded().Faults().Set("v1_resetPassword", {std::chrono::milliseconds(0), c.status, c.message});
        Go("Login/ForgotPassword");
        Settle();
        SendReset("ploy@example.com");
        EXPECT_EQ(Form().emailInputField->GetText(), "") << c.message;
        EXPECT_FALSE(ErrorLineShown()) << c.message;
        EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0) << c.message;
        auto dialogs = DialogProbe::Dialogs(runtime);
        if (std::string(c.code).empty()) {
            EXPECT_TRUE(dialogs.empty()) << c.message;
            EXPECT_EQ(Node(), "Login/ForgotPasswordSuccess") << c.message;
            // Skips the return to START below, so a row added after this one would enter the form
            // straight from the success panel.
            continue;
        }
        EXPECT_EQ(Node(), "Login/ForgotPassword") << c.message;
        ASSERT_EQ(dialogs.size(), 1u) << c.message;
        EXPECT_TRUE(dialogs[0].isError);
        EXPECT_EQ(dialogs[0].code, c.code) << c.message;
        if (c.retries) {
            // The retry sends the failed request's address, though the field is empty now.
            Embedded().Faults().ClearAll();
            // Pressed by its localised label, after the fault has been cleared; with the fault
            // still set the same request would fail again.
            EXPECT_TRUE(DialogProbe::Press(runtime, LocalizeManager::GetLocalize("error_retry")));
            ASSERT_TRUE(PumpUntil([&] { return Node() == "Login/ForgotPasswordSuccess"; }));
            Settle();
            EXPECT_EQ(ResetMails(), 0u) << "no account, so no mail, but the same answer";
        } else {
            ASSERT_FALSE(dialogs[0].buttons.empty());
            // The last button closes the dialog without sending anything. The ASSERT above is
            // needed because back() on an empty list is undefined.
            EXPECT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.back()));
            Settle();
            EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
        }
        Go(START);
        Settle();
    }
}

TEST_F(PasswordAgreementTest, TheAgreementPageLivesInItsStateAndItsEndUnlocksTheAgreeButton) {
    Load();
    auto& view = *Only<PanelsRoot>().agreement;
    EXPECT_FALSE(view.webView->ActiveSelf()) << "no web view outside the agreement state";
    EXPECT_TRUE(runtime.Scenes().FindObjectsOfType<platform::web::WebViewObject>().empty());

    // The second round shows that leaving the page forgets the progress: a new web view is made
    // and the agree button is locked again.
    for (int round = 0; round < 2; ++round) {
        Go("Login/CustomerAgreement");
        Settle();
        EXPECT_TRUE(view.webView->ActiveSelf());
        auto webViews = runtime.Scenes().FindObjectsOfType<platform::web::WebViewObject>();
        ASSERT_EQ(webViews.size(), 1u) << round;
        platform::web::WebViewObject& web = *webViews.front();
        EXPECT_TRUE(web.IsLoaded()) << web.Url();
        EXPECT_EQ(web.Url().rfind("file://", 0), 0u);
        EXPECT_TRUE(fs::exists(fs::path(runtime.App().DataFolder()) / "agreement.html"));
        EXPECT_TRUE(fs::exists(fs::path(runtime.App().DataFolder()) / "agreement.js"));
        EXPECT_GT(web.Blocks().size(), 10u);
        EXPECT_FALSE(view.acceptButton->IsInteractable()) << "not before the end, round " << round;

        // The page fills the area the panel gave it.
        auto area = platform::ui::RectTransform::Of(*view.webView.Get()).GetCanvasRect();
        auto shown = platform::ui::RectTransform::Of(web.GetSceneObject()).GetCanvasRect();
        EXPECT_NEAR(shown.x, area.x, 1);
        EXPECT_NEAR(shown.y, area.y, 1);
        EXPECT_NEAR(shown.width, area.width, 1);
        EXPECT_NEAR(shown.height, area.height, 1);
        if (round == 0) Shot("agreement_top");

        auto page = platform::ui::UIRegistry::FindButtons(platform::web::WebViewObject::CATEGORY,
                                                           platform::web::WebViewObject::PAGE_BUTTON);
        ASSERT_EQ(page.size(), 1u);
        int taps = 0;
        // The limit of 40 taps ends the loop if the button stays locked, and the checks below then
        // report it. More than one tap must be needed, which proves that the page did not open at
        // its end.
        while (!view.acceptButton->IsInteractable() && taps < 40) {
            page.front()->OnTap();
            runtime.Step();
            ++taps;
        }
        EXPECT_GT(taps, 1);
        EXPECT_TRUE(view.acceptButton->IsInteractable());
        if (round == 0) Shot("agreement_end");

        Go(START);
        Settle();
        EXPECT_FALSE(view.webView->ActiveSelf());
        // The object itself is gone, not just hidden, so the reference taken earlier in this round
        // must not be used from here on.
        EXPECT_TRUE(runtime.Scenes().FindObjectsOfType<platform::web::WebViewObject>().empty());
    }
}

TEST_F(PasswordAgreementTest, OnlyTheExactMessageUnlocksTheAgreeButton) {
    Load();
    auto& view = *Only<PanelsRoot>().agreement;
    Go("Login/CustomerAgreement");
    Settle();
    auto& policy = *view.webView->GetComponent<PolicyWebView>();
    // Fetched after the state has been entered, because the web view object does not exist before
    // that.
    auto& web = *policy.webViewObject.Get();
    struct Case {
        const char* message;
        bool unlocks;
    };
    // The unlocking row has to stay last: once the button is on, a later row could no longer show
    // that its message leaves it off. No frame runs between message and check, so the button must
    // react within the call.
    for (const Case& c : {Case{"ScrollToEnd", false}, Case{" scrollToEnd", false}, Case{"scrollToEnd ", false},
                          Case{"", false}, Case{"scrollToEnd", true}}) {
        web.SendPageMessage(c.message);
        EXPECT_EQ(view.acceptButton->IsInteractable(), c.unlocks) << "'" << c.message << "'";
    }
}

TEST_F(PasswordAgreementTest, APageThatCannotBeCopiedLoadsNothingAndKeepsTheButtonOff) {
    Load();
    auto& view = *Only<PanelsRoot>().agreement;
    auto& policy = *view.webView->GetComponent<PolicyWebView>();
    LogLines log;
    // Changed before the state is entered, since that is when the page is copied and loaded.
    policy.Url = "missing.html";
    Go("Login/CustomerAgreement");
    Settle();
    // The web view object is still created when the copy fails, it just stays empty. The ASSERT
    // guards the dereferences below.
    ASSERT_TRUE(policy.webViewObject);
    EXPECT_FALSE(policy.webViewObject->IsLoaded());
    EXPECT_TRUE(policy.webViewObject->Url().empty()) << "nothing was asked to load";
    EXPECT_FALSE(view.acceptButton->IsInteractable());
    EXPECT_TRUE(log.Contains("could not be read"));
}

} // namespace
} // namespace accounts::testing
