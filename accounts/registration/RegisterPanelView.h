#pragma once

#include "accounts/signin/LoginState.h"
#include "foundation/input/FormErrorLines.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace foundation {
class CalendarController;
class CultureDateFormat;
class RegistField;
}
namespace platform::ui {
class Button;
}

namespace accounts {

class LoginPod;
class RegisterPod;

// The first registration step: the personal data of a new account, also for a Facebook or Apple
// sign-in that found no user document (names pre-filled from the provider's profile; the next
// button then skips the password step). The birthday comes from the date picker.
class RegisterPanelView : public platform::runtime::Component {
public:
    static constexpr const char* SET_PASSWORD_NODE = "Login/SetPassword";
    static constexpr const char* SELECT_BOT_PROVIDER_NODE = "Login/SelectBot/Facebook";
    static constexpr const char* BIRTHDAY_FORMAT = "d/M/yyyy";
    static constexpr double DAYS_PER_YEAR = 365.2425;

    // Called once by the scene root.
    void Init(LoginPod& loginPod, RegisterPod& registerPod);

    // The controls' actions (bound by Init).
    void OnClickNext();
    void OnClickDate();

    // Scene settings.
    LoginState panelState = LoginState::Register;
    platform::runtime::Handle<foundation::CalendarController> calendarController;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    platform::runtime::Handle<platform::ui::Button> backButton;
    platform::runtime::Handle<platform::ui::Button> dateButton;
    platform::runtime::Handle<foundation::RegistField> firstNameRegisField;
    platform::runtime::Handle<foundation::RegistField> lastNameRegisField;
    platform::runtime::Handle<foundation::RegistField> nickNameRegisField;
    platform::runtime::Handle<foundation::RegistField> birthDayRegisField;
    platform::runtime::Handle<foundation::RegistField> phoneNumberRegisField;
    platform::runtime::Handle<foundation::RegistField> schoolNameRegisField;
    platform::runtime::Handle<foundation::RegistField> provinceRegisField;

private:
    void OpenForm();
    void FillFromProviderProfile();
    void AttachTextHandlers();
    void OnBirthDayChanged(const std::string& text);

    // The six checked fields; a tap on the next button while it is off brings up their lines.
    foundation::FormErrorLines errorLines;
    const foundation::CultureDateFormat* thCultureInfo = nullptr;
    LoginPod* loginPod = nullptr;
    RegisterPod* registerPod = nullptr;
};

} // namespace accounts
