/*
 * Runs the personal data form between the login state, the input fields and the registration
 * record. Reaching the Login state empties the form; reaching the panel's own state fills in what
 * the sign-in provider knows. From then on each text change is written to the record and checked,
 * and the check streams drive both the error lines and the next button. Setting a text from code
 * runs the same handlers as typing, so the order of steps in the methods that open and fill the
 * form matters.
 */
#include "accounts/registration/RegisterPanelView.h"

#include "accounts/registration/RegisterPod.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "accounts/social/ApplePod.h"
#include "accounts/social/FacebookPod.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/input/HeldBackButton.h"
#include "foundation/input/RegistField.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"

#include <chrono>

namespace accounts {

using foundation::FieldLimits;
using foundation::RegistField;
using platform::runtime::Handle;

namespace {

// Null when the field is not set in the scene or has no input; callers then skip that field.
platform::ui::RichInputField* Input(const Handle<RegistField>& field) {
    return field ? field->inputField.Get() : nullptr;
}

void SetText(const Handle<RegistField>& field, const std::string& text) {
    if (platform::ui::RichInputField* input = Input(field)) {
        input->SetText(text);
    }
}

// True hides the error line, false shows it.
void ShowError(const Handle<RegistField>& field, bool isValid) {
    if (field) {
        field->ShowErrorText(isValid);
    }
}

} // namespace

// Call once: a second call would attach every listener again. Both pods are kept as plain pointers
// and used by the handlers without a null check, so they must outlive this panel.
void RegisterPanelView::Init(LoginPod& login, RegisterPod& registration) {
    thCultureInfo = &foundation::CultureDateFormat::ThaiCulture();
    loginPod = &login;
    registerPod = &registration;

    // Before the form first opens, so that the lines know the checks it resets.
    struct Line {
        RegisterPod::BoolStream* stream;
        Handle<RegistField> field;
    };
    // The birthday has no line here because it has no check stream: a date that is refused is
    // simply cleared, and the next button does not wait for one.
    for (const Line& line : {Line{&registerPod->IsFirstnameValidProperty, firstNameRegisField},
                             Line{&registerPod->IslastnameValidProperty, lastNameRegisField},
                             Line{&registerPod->IsNicknameValidProperty, nickNameRegisField},
                             Line{&registerPod->IsPhoneNumberProperty, phoneNumberRegisField},
                             Line{&registerPod->IsSchoolnameValidProperty, schoolNameRegisField},
                             Line{&registerPod->IsProvinceValidProperty, provinceRegisField}}) {
        errorLines.Follow(line.field, line.stream->AsObservable(), *this);
    }
    // The form is emptied on Login and not on the panel's own state, so coming back from a later
    // step keeps what was typed.
    loginPod->state.AsObservable()
        .Where([](LoginState state) { return state == LoginState::Login; })
        .Subscribe([this](LoginState) { OpenForm(); })
        .AddTo(*this);
    loginPod->state.AsObservable()
        .Subscribe([this](LoginState state) {
            if (state == panelState) {
                FillFromProviderProfile();
            }
        })
        .AddTo(*this);

    AttachTextHandlers();
    if (nextButton) {
        nextButton->AddListener([this] { OnClickNext(); });
        foundation::HeldBackButton& next = foundation::HeldBackButton::Of(*nextButton.Get());
        next.OnHeldBackTap().AddListener([this] { errorLines.ShowHoldingBack(); });
        next.Follow(registerPod->IsAllFieldValidated.AsObservable(), *this);
    }
    if (dateButton) {
        dateButton->AddListener([this] { OnClickDate(); });
    }
}

void RegisterPanelView::AttachTextHandlers() {
    // First the emptiness, then the pattern, on one stream: the second value is the one that stands.
    auto nameLike = [this](const Handle<RegistField>& field, RegisterPod::BoolStream& stream,
                           std::string RegisterBean::*member, std::size_t limit) {
        if (platform::ui::RichInputField* input = Input(field)) {
            // The stream is captured by reference, which holds because it is a member of the pod
            // and not a local of this method.
            input->OnValueChanged().AddListener([this, &stream, member, limit](const std::string& text) {
                // The text is stored even when it fails its checks; only the streams hold the next
                // button back.
                registerPod->registerBean.*member = text;
                RegisterPod::ValidateInput(stream, text);
                RegisterPod::ValidateName(stream, text, limit);
            });
        }
    };
    nameLike(firstNameRegisField, registerPod->IsFirstnameValidProperty, &RegisterBean::FirstName, FieldLimits::FIRST_NAME);
    nameLike(lastNameRegisField, registerPod->IslastnameValidProperty, &RegisterBean::LastName, FieldLimits::LAST_NAME);
    nameLike(nickNameRegisField, registerPod->IsNicknameValidProperty, &RegisterBean::NickName, FieldLimits::NICK_NAME);
    nameLike(schoolNameRegisField, registerPod->IsSchoolnameValidProperty, &RegisterBean::SchoolName,
             FieldLimits::SCHOOL_NAME);
    nameLike(provinceRegisField, registerPod->IsProvinceValidProperty, &RegisterBean::Province, FieldLimits::PROVINCE);

    if (platform::ui::RichInputField* input = Input(phoneNumberRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            registerPod->registerBean.PhoneNumber = text;
            if (text.empty()) {
                // The phone number is optional: an empty text passes, and the pattern is checked
                // only once something is typed.
                registerPod->IsPhoneNumberProperty.OnNext(true);
            } else {
                registerPod->ValidatePhoneNumber(text);
            }
        });
    }
    if (platform::ui::RichInputField* input = Input(birthDayRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) { OnBirthDayChanged(text); });
    }
}

// Stores the picked date, or clears it when it is less than a year back. Clearing the field calls
// this handler again with an empty text, which returns at once and leaves MIN_DATE in the record.
// A text that does not parse leaves the stored birthday as it was.
void RegisterPanelView::OnBirthDayChanged(const std::string& text) {
    if (text.empty()) {
        return;
    }
    std::optional<foundation::DateTime> parsed = thCultureInfo->ParseExact(text, BIRTHDAY_FORMAT);
    if (!parsed) {
        return;
    }
    // Days with their fraction, 86400 seconds each. An age of 365 days gives 365 / 365.2425 =
    // 0.9993 and is refused, 366 days gives 1.002 and is kept. A future date gives a negative age
    // and is refused as well.
    const double ageInDays =
        std::chrono::duration<double, std::ratio<86400>>(foundation::DeviceClock::Now() - *parsed).count();
    if (ageInDays / DAYS_PER_YEAR < 1) {
        registerPod->registerBean.BirthDay = UserBean::MIN_DATE;
        SetText(birthDayRegisField, "");
    } else {
        registerPod->registerBean.BirthDay = *parsed;
    }
}

// The order counts. Emptying a text runs its handler, which checks the empty value, so the checks
// are reset only after all texts are empty, and the error lines are hidden last. With the reset
// first, an untouched form could open showing errors.
void RegisterPanelView::OpenForm() {
    registerPod->ResetInputFieldRegister();
    for (const Handle<RegistField>& field : {firstNameRegisField, lastNameRegisField, nickNameRegisField,
                                             birthDayRegisField, phoneNumberRegisField, schoolNameRegisField,
                                             provinceRegisField}) {
        SetText(field, "");
    }
    registerPod->ResetDataValidate();
    for (const Handle<RegistField>& field : {firstNameRegisField, lastNameRegisField, nickNameRegisField,
                                             birthDayRegisField, phoneNumberRegisField, schoolNameRegisField,
                                             provinceRegisField}) {
        ShowError(field, true);
    }
}

// The Facebook flag is looked at before the Apple one. When the flag is set but the pod holds no
// profile, the record keeps its values, and its own names are put back into the fields and
// checked.
void RegisterPanelView::FillFromProviderProfile() {
    const AppleBean* apple = nullptr;
    const FacebookBean* facebook = nullptr;
    if (loginPod->IsRegistedFacebook) {
        auto& pod = foundation::PodProvider::Instance().Get<FacebookPod>();
        facebook = pod.facebookBean ? &*pod.facebookBean : nullptr;
    } else if (loginPod->IsRegisterdApple) {
        auto& pod = foundation::PodProvider::Instance().Get<ApplePod>();
        apple = pod.AppleBean ? &*pod.AppleBean : nullptr;
    } else {
        // An e-mail account signed in without its record brings only its address.
        if (!loginPod->UnfinishedEmail.empty()) {
            registerPod->registerBean.Email = loginPod->UnfinishedEmail;
        }
        // There are no names to fill in, so the fields and their checks stay as they are.
        return;
    }
    RegisterBean& bean = registerPod->registerBean;
    if (facebook) {
        bean.FirstName = facebook->first_name;
        bean.LastName = facebook->last_name;
        bean.Email = facebook->email;
    } else if (apple) {
        bean.FirstName = apple->first_name;
        bean.LastName = apple->last_name;
        bean.Email = apple->email;
    }
    // Copies: the handlers write the record's fields while the texts are set.
    const std::string firstName = bean.FirstName;
    const std::string lastName = bean.LastName;
    SetText(firstNameRegisField, firstName);
    SetText(lastNameRegisField, lastName);
    // What the fields hold (cut to their limits) is what is stored.
    if (platform::ui::RichInputField* input = Input(firstNameRegisField)) {
        bean.FirstName = input->GetText();
    }
    if (platform::ui::RichInputField* input = Input(lastNameRegisField)) {
        bean.LastName = input->GetText();
    }
    // The next button follows the six checks from here: with the rest already filled in (back
    // from the robot choice), it can be pressed at once.
    registerPod->LoginProviderAutoFieldValidate(bean.FirstName, bean.LastName);
}

// The choice rests on HasAccount alone, so the robot choice node serves any account that exists
// already, although its path names one provider.
void RegisterPanelView::OnClickNext() {
    if (loginPod->HasAccount()) {
        LoginGraphStateController::Instance().GotoNodeByName(SELECT_BOT_PROVIDER_NODE);
    } else {
        LoginGraphStateController::Instance().GotoNodeByName(SET_PASSWORD_NODE);
    }
}

void RegisterPanelView::OnClickDate() {
    if (!calendarController) {
        return;
    }
    platform::ui::RichInputField* target = Input(birthDayRegisField);
    // An empty field means the record may still hold MIN_DATE, so the calendar then opens on the
    // current date; otherwise it opens on the stored birthday. A missing field counts as empty.
    const bool hasText = target && !target->GetText().empty();
    calendarController->ShowCalendarAtDateTime(
        hasText ? registerPod->registerBean.BirthDay : foundation::DeviceClock::Now(), target);
    calendarController->SetTodayButton(false);
}

} // namespace accounts
