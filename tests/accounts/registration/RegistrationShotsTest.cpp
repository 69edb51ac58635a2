// Pictures of every registration screen a person reaches, for a person to look at: the empty
// and the filled form with an error line, the date picker, the password step with its mismatch
// text, the address-in-use dialog, both robots, and the home scene with the points popup.

#include "RegistrationPanelsFixture.h"

#include "foundation/calendar/CalendarController.h"

namespace accounts::testing {
namespace {

class RegistrationShotsTest : public RegistrationPanelsFixture {};

TEST_F(RegistrationShotsTest, EveryStepOfAnEmailRegistration) {
    SignedInUser("used@example.com");
    App().Auth().SignOut();

    GoTo("Login/Register");
    Settle();
    Shot("register_form_empty");
    Type(Form().firstNameRegisField.Get(), "พลอย");
    Type(Form().lastNameRegisField.Get(), "สุขใจ2");
    Type(Form().nickNameRegisField.Get(), "Ploy");
    Type(Form().phoneNumberRegisField.Get(), "0812");
    Type(Form().schoolNameRegisField.Get(), "โรงเรียนเตรียมอุดมศึกษา");
    Type(Form().provinceRegisField.Get(), "กรุงเทพมหานคร");
    Shot("register_form_errors");
    ASSERT_TRUE(Tap(Form().dateButton.Get()));
    Settle();
    Shot("register_date_picker");
    Form().calendarController->Close();
    Settle();
    Type(Form().lastNameRegisField.Get(), "สุขใจ");
    Type(Form().phoneNumberRegisField.Get(), "0812345678");
    Type(Form().birthDayRegisField.Get(), "15/6/2548");
    Shot("register_form_filled");

    ASSERT_TRUE(Tap(Form().nextButton.Get()));
    Settle();
    Type(PasswordStep().emailRegisField.Get(), "used@example.com");
    Type(PasswordStep().passwordRegisField.Get(), "pass1234");
    Type(PasswordStep().confirmPasswordRegisField.Get(), "pass12");
    Shot("register_password_mismatch");
    Type(PasswordStep().confirmPasswordRegisField.Get(), "pass1234");
    ASSERT_TRUE(Tap(PasswordStep().nextButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    Settle();
    Shot("register_email_in_use");
    ASSERT_TRUE(DialogProbe::Press(runtime, L("register_error_used_email_confirm_button_text")));
    Settle();

    Type(PasswordStep().emailRegisField.Get(), "ploy.new@example.com");
    ASSERT_TRUE(Tap(PasswordStep().nextButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/SelectBot"; }));
    Settle();
    Shot("register_select_bot_male");
    ASSERT_TRUE(Tap(BotStep().rightButton.Get()));
    Settle();
    Shot("register_select_bot_female");

    ASSERT_TRUE(Tap(BotStep().nextButton.Get()));
    ASSERT_TRUE(ReachesHome());
    ASSERT_TRUE(PumpUntil([&] { return Popup() && Popup()->IsShow(); }));
    for (int i = 0; i < 4; ++i) runtime.AdvanceMillis(200);   // the box has popped in
    Shot("register_home_points_popup");
}

} // namespace
} // namespace accounts::testing
