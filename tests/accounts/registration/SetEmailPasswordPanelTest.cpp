// The e-mail and password step: validity lines, the mismatch text, the lower-cased address, the
// check that no user document holds the address, and a failed check with its retry.

#include "RegistrationPanelsFixture.h"

#include "platform/runtime/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace accounts::testing {
namespace {

using foundation::RegistField;

class SetEmailPasswordPanelTest : public RegistrationPanelsFixture {
protected:
    // The base fixture is built before this body runs, so every test here begins on the e-mail and
    // password step without asking for it.
    SetEmailPasswordPanelTest() { GoTo("Login/SetPassword"); }

    RegistField* Email() { return PasswordStep().emailRegisField.Get(); }
    RegistField* Password() { return PasswordStep().passwordRegisField.Get(); }
    RegistField* Confirmation() { return PasswordStep().confirmPasswordRegisField.Get(); }
    // The mismatch text is an object of its own, apart from the error lines of the two password
    // fields, and it shows while that object is active.
    bool MismatchShown() { return PasswordStep().passwordMatch->GetSceneObject().ActiveSelf(); }
    bool NextUsable() { return PasswordStep().nextButton->IsTappable(); }
    // Types in the order of the form, the confirmation last. The test for a password changed
    // afterwards types the fields itself, because it needs the reverse order.
    void Fill(const std::string& email, const std::string& password, const std::string& confirmation) {
        Type(Email(), email);
        Type(Password(), password);
        Type(Confirmation(), confirmation);
    }
};

TEST_F(SetEmailPasswordPanelTest, LinesMismatchAndTheNextButtonFollowWhatIsTyped) {
    struct Case {
        const char* email;
        const char* password;
        const char* confirmation;
        // The confirmation's line judges the confirmation by itself, as the password's line does;
        // a difference between two acceptable values is told by the mismatch text instead. The
        // next button is expected to be usable just where the other four are false.
        bool emailLine, passwordLine, confirmationLine, mismatch, next;
    };
    for (const Case& c : {
             // Six characters are the least a password may have: "pass12" passes and "pass1" does
             // not. With "pass12" against "pass1" the confirmation's own line shows and the
             // mismatch text stays hidden; against "pass13" it is the other way round. The
             // literals with hex escapes are split before "12" because an escape takes in every
             // hex digit that follows it, so an unsplit literal would not mean the same bytes.
             Case{"ploy@example.com", "pass12", "pass12", false, false, false, false, true},
             Case{"ploy@example", "pass12", "pass12", true, false, false, false, false},
             Case{"ploy@example.com", "pass1", "pass1", false, true, true, false, false},
             Case{"ploy@example.com", "pass12", "pass1", false, false, true, false, false},
             Case{"ploy@example.com", "pass12", "pass13", false, false, false, true, false},
             Case{"ploy@example.com", "รหัสผ่าน", "รหัสผ่าน", false, false, false, false, true},
             // The auth service's own rule: what it would refuse at the end is refused here.
             Case{"\xE0\xB8\x9E\xE0\xB8\xA5\xE0\xB8\xAD\xE0\xB8\xA2@example.com", "pass12", "pass12", true, false,
                  false, false, false},
             Case{"ploy@my_school.ac.th", "pass12", "pass12", true, false, false, false, false},
             Case{"ploy+news@example.museum", "pass12", "pass12", false, false, false, false, true},
             // Three emoji are six UTF-16 units but three characters.
             Case{"ploy@example.com", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false, true, true, false, false},
             Case{"ploy@example.com", "pass\xFF\xFE" "12", "pass\xFF\xFE" "12", false, true, true, false, false},   // not UTF-8
             Case{"ploy@example.com", "pass\x01" "12", "pass\x01" "12", false, true, true, false, false},
         }) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.password + " / " + c.confirmation);
        // One letter is refused in all three fields, so each case starts from the same refused
        // state. It also makes every field change on the next line, even where two cases in a row
        // share a value.
        Fill("x", "x", "x");
        Fill(c.email, c.password, c.confirmation);
        EXPECT_EQ(ErrorLineShown(Email()), c.emailLine);
        EXPECT_EQ(ErrorLineShown(Password()), c.passwordLine);
        EXPECT_EQ(ErrorLineShown(Confirmation()), c.confirmationLine);
        EXPECT_EQ(MismatchShown(), c.mismatch);
        EXPECT_EQ(NextUsable(), c.next);
    }
}

TEST_F(SetEmailPasswordPanelTest, AChangedPasswordIsComparedWithTheConfirmationTypedFirst) {
    // The confirmation comes first, so the comparison has to run again when the password changes,
    // not just when the confirmation does: "secret1" against "secret2" shows the text, and
    // correcting the password alone hides it.
    Type(Confirmation(), "secret1");
    Type(Password(), "secret2");
    EXPECT_TRUE(MismatchShown());
    Type(Password(), "secret1");
    EXPECT_FALSE(MismatchShown());
    // The two values are kept apart: the password belongs to the record that is sent, the
    // confirmation to the registration around it.
    EXPECT_EQ(Registration().registerBean.Password, "secret1");
    EXPECT_EQ(Registration().confirmpassword, "secret1");
}

TEST_F(SetEmailPasswordPanelTest, TheAddressIsStoredInLowerCaseAndJudgedAsTyped) {
    Type(Email(), "Ploy.Sukjai@Example.COM");
    EXPECT_EQ(Registration().registerBean.Email, "ploy.sukjai@example.com");
    EXPECT_FALSE(ErrorLineShown(Email()));
    // Spaces around the address are dropped from the stored value along with the capitals.
    Type(Email(), " Ploy@Example.com ");
    EXPECT_EQ(Registration().registerBean.Email, "ploy@example.com") << "as the auth service keeps it";
}

TEST_F(SetEmailPasswordPanelTest, ATapOnTheDisabledNextButtonShowsWhatHoldsItBack) {
    // This tap goes in as pointer input at a place on the screen, so an event system is needed to
    // deliver it. That is how a touch on a button that is not interactable can be tested.
    platform::ui::EventSystem events{runtime};
    Settle();
    // Both passwords are valid and equal, which leaves the empty address as the one thing that
    // holds the button back. Its line stays hidden until the tap, because nothing has been typed
    // there.
    Type(Password(), "pass1234");
    Type(Confirmation(), "pass1234");
    ASSERT_FALSE(PasswordStep().nextButton->Interactable());
    EXPECT_FALSE(ErrorLineShown(Email())) << "nothing typed yet";
    runtime.GetInput().QueueTap(
        platform::ui::RectTransform::Of(PasswordStep().nextButton->GetSceneObject()).GetScreenRect().Center());
    runtime.Step(2);
    EXPECT_TRUE(ErrorLineShown(Email()));
    // The tap must mark the field at fault and leave the valid ones unmarked.
    EXPECT_FALSE(ErrorLineShown(Password()));
    EXPECT_FALSE(ErrorLineShown(Confirmation()));
    EXPECT_EQ(CurrentNode(), "Login/SetPassword");
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0) << "no address check ran";
}

TEST_F(SetEmailPasswordPanelTest, AFreeAddressLeadsToTheRobotChoice) {
    Fill("new@example.com", "pass1234", "pass1234");
    ASSERT_TRUE(Tap(PasswordStep().nextButton.Get()));
    EXPECT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/SelectBot"; })) << CurrentNode();
    Settle();
    // Checked after the step has changed, since the loading screen shown for the address check
    // must be closed on success too.
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(SetEmailPasswordPanelTest, AnAddressInUseIsRefusedWithItsDialogAndTheStepStays) {
    // Signing a user up gives the address both an account and a document. Signing out again leaves
    // the step to someone who is not signed in, as in a real registration.
    SignedInUser("ploy@example.com");
    App().Auth().SignOut();

    // Typed in capitals on purpose: the check has to find the lower-case address, while the field
    // keeps the text as typed, which the last line of the test confirms.
    Fill("PLOY@example.com", "pass1234", "pass1234");
    ASSERT_TRUE(Tap(PasswordStep().nextButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    Settle();
    SeenDialog dialog = DialogProbe::Dialogs(runtime).back();
    EXPECT_EQ(dialog.title, L("register_error_used_email_header_text"));
    EXPECT_EQ(dialog.message, L("register_error_used_email_desc_text"));
    EXPECT_EQ(dialog.buttons, std::vector<std::string>{L("register_error_used_email_confirm_button_text")});
    // This is an answer to act on rather than a failure, so the dialog has a single confirming
    // button and no retry.
    EXPECT_FALSE(dialog.isError);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);

    ASSERT_TRUE(DialogProbe::Press(runtime, L("register_error_used_email_confirm_button_text")));
    Settle();
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_EQ(CurrentNode(), "Login/SetPassword");
    EXPECT_EQ(TextOf(Email()), "PLOY@example.com");
}

TEST_F(SetEmailPasswordPanelTest, AFailedCheckOffersARetryThatAsksAgain) {
    // The address check depends on the users collection, so a fault there makes the check itself
    // fail, which is a different outcome from an address found in use.
    embedded->Faults().Set("users", {std::chrono::milliseconds(0), 14, "unavailable"});
    Fill("new@example.com", "pass1234", "pass1234");
    ASSERT_TRUE(Tap(PasswordStep().nextButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    Settle();
    SeenDialog dialog = DialogProbe::Dialogs(runtime).back();
    EXPECT_TRUE(dialog.isError);
    // The failed check is reported with the general code 9999, although the same status 14 gives
    // the award step a code of its own.
    EXPECT_NE(dialog.code.find("9999"), std::string::npos) << dialog.code;
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);

    // Lifted before the press, because the retry asks the backend again. It then goes on to the
    // robot choice without a second tap on the next button.
    embedded->Faults().ClearAll();
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
    EXPECT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/SelectBot"; })) << CurrentNode();
}

TEST_F(SetEmailPasswordPanelTest, ANewRegistrationStartsWithAnEmptyStep) {
    // The passwords differ so that the mismatch text is showing when the step is left; otherwise a
    // text that was never cleared would go unnoticed.
    Fill("new@example.com", "pass1234", "pass9999");
    GoTo("Login/Login");
    GoTo("Login/SetPassword");
    for (RegistField* field : {Email(), Password(), Confirmation()}) {
        EXPECT_EQ(TextOf(field), "");
        EXPECT_FALSE(ErrorLineShown(field));
    }
    EXPECT_FALSE(MismatchShown());
    // Empty fields show no error lines but still do not let the user go on.
    EXPECT_FALSE(NextUsable());
}

} // namespace
} // namespace accounts::testing
