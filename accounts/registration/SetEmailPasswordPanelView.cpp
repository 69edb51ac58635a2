/*
 * Takes the address, the password and its confirmation, and keeps the next button back until
 * RegisterPod's checks pass. Text handlers write each edit into the pod and run its checks; the
 * pod's streams then drive the error lines, the button and the mismatch text. The fields are
 * emptied when the login state comes round, not when this step is shown, so going back from the
 * robot choice keeps what was typed. A tap on next asks whether the address is in use and moves on
 * only if it is not.
 */
#include "accounts/registration/SetEmailPasswordPanelView.h"

#include "accounts/registration/RegisterPod.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/HeldBackButton.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "platform/backend/AccountRules.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace accounts {

using foundation::APILoading;
using foundation::LocalizeManager;
using foundation::RegistField;
using platform::runtime::Handle;

namespace {

// Null both when the field is unset and when it has no input, so callers need a single test.
platform::ui::RichInputField* Input(const Handle<RegistField>& field) {
    return field ? field->inputField.Get() : nullptr;
}

// A missing input reads as empty text, which IsComparable then treats like a confirmation not yet
// typed.
std::string TextOf(const Handle<RegistField>& field) {
    platform::ui::RichInputField* input = Input(field);
    return input ? input->GetText() : std::string();
}

using platform::backend::AccountRules;

// Lower case by the rules of the device's culture (ICU's default locale).
std::string ToLowerInCurrentCulture(const std::string& text) {
    std::string lowered;
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getDefault()).toUTF8String(lowered);
    return lowered;
}

// Long enough to be compared with the password (characters, as the auth service counts them).
bool IsComparable(const std::string& confirmation) {
    // Text whose characters cannot be counted is taken as length 0.
    return AccountRules::CharacterCount(confirmation).value_or(0) >= AccountRules::MIN_PASSWORD_CHARACTERS;
}

} // namespace

void SetEmailPasswordPanelView::Init(LoginPod& login, RegisterPod& registration) {
    loginPod = &login;
    registerPod = &registration;

    // Before the step first opens, so that the lines know the checks it resets.
    for (const auto& [stream, field] : {std::pair{&registerPod->IsEmailProperty, emailRegisField},
                                        std::pair{&registerPod->IsPasswordProperty, passwordRegisField},
                                        std::pair{&registerPod->IsComfirmPasswordProperty, confirmPasswordRegisField}}) {
        errorLines.Follow(field, stream->AsObservable(), *this);
    }
    // Listens for Login and not for panelState: a reset on each showing would wipe the input of a
    // user sent back here to mend a refused address or password.
    loginPod->state.AsObservable()
        .Where([](LoginState state) { return state == LoginState::Login; })
        .Subscribe([this](LoginState) { OpenStep(); })
        .AddTo(*this);
    AttachTextHandlers();
    if (nextButton) {
        nextButton->AddListener([this] { Regietster(); });
        foundation::HeldBackButton& next = foundation::HeldBackButton::Of(*nextButton.Get());
        // While the button is held back, a tap on it goes to this listener and brings up the error
        // lines in place of Regietster.
        next.OnHeldBackTap().AddListener([this] { errorLines.ShowHoldingBack(); });
        next.Follow(registerPod->IsAllFieldPasswordValidated.AsObservable(), *this);
    }
    // Despite the stream's name, true stands for "no mismatch to show": it hides the text and
    // false brings it up.
    registerPod->IsPasswordNotMatch.AsObservable()
        .Subscribe([this](bool same) {
            if (passwordMatch) {
                passwordMatch->GetSceneObject().SetActive(!same);
            }
        })
        .AddTo(*this);
}

// The password input gets two listeners, one for its own check and one for the comparison with the
// confirmation. An unset field is skipped, so the others still work.
void SetEmailPasswordPanelView::AttachTextHandlers() {
    if (platform::ui::RichInputField* input = Input(emailRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            // Kept as the auth service will keep it (trimmed, small letters) once it is accepted.
            registerPod->registerBean.Email = AccountRules::NormaliseEmail(text).value_or(ToLowerInCurrentCulture(text));
            // The check receives the text as typed, not the normalised address kept in the bean.
            registerPod->ValidateEmail(text);
        });
    }
    if (platform::ui::RichInputField* input = Input(passwordRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            registerPod->registerBean.Password = text;
            RegisterPod::ValidatePassword(registerPod->IsPasswordProperty, text);
        });
    }
    if (platform::ui::RichInputField* input = Input(confirmPasswordRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            registerPod->confirmpassword = text;
            RegisterPod::ValidatePassword(registerPod->IsComfirmPasswordProperty, text);
            const std::string confirmation = TextOf(confirmPasswordRegisField);
            if (IsComparable(confirmation)) {
                registerPod->ValidateConfirmPassword(confirmation, TextOf(passwordRegisField));
            } else {
                // A confirmation that is still too short is not called different, so the mismatch
                // text stays away while the user is typing. It also goes away again when a
                // differing confirmation is cut below the minimum length.
                registerPod->IsPasswordNotMatch.SetValue(true);
            }
        });
    }
    // Repeats the comparison when the password is edited after the confirmation. Otherwise two
    // equal entries would go on counting as equal once the password alone had changed.
    if (platform::ui::RichInputField* input = Input(passwordRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            const std::string confirmation = TextOf(confirmPasswordRegisField);
            if (IsComparable(confirmation)) {
                registerPod->ValidateConfirmPassword(text, confirmation);
            }
        });
    }
}

// The reset comes after the emptying, so that it has the last word on the checks should a change
// of text run the handlers above.
void SetEmailPasswordPanelView::OpenStep() {
    for (const Handle<RegistField>& field : {emailRegisField, passwordRegisField, confirmPasswordRegisField}) {
        if (platform::ui::RichInputField* input = Input(field)) {
            input->SetText("");
        }
    }
    registerPod->ResetDataValidateSetPassword();
    for (const Handle<RegistField>& field : {emailRegisField, passwordRegisField, confirmPasswordRegisField}) {
        if (field) {
            field->ShowErrorText(true);
        }
    }
}

// The overlay goes down first on both outcomes, before the next step or a dialog appears. A free
// address here does not guarantee the account: the auth service can still refuse it in
// SelectBotPanelView::Register, which leads back to this step.
void SetEmailPasswordPanelView::Regietster() {
    APILoading::Instance().ShowAPILoading(true);
    Handle<SetEmailPasswordPanelView> self(this);
    registerPod->IsRegister()
        .Subscribe(
            [](bool isUsed) {
                APILoading::Instance().HideAPILoading(true);
                if (!isUsed) {
                    LoginGraphStateController::Instance().GotoNodeByName(SELECT_BOT_NODE);
                    return;
                }
                foundation::AlertDialog::ShowConfirmPopup(LocalizeManager::GetLocalize(USED_EMAIL_HEADER_KEY),
                                                          LocalizeManager::GetLocalize(USED_EMAIL_DESC_KEY), {},
                                                          LocalizeManager::GetLocalize(USED_EMAIL_CONFIRM_KEY));
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                // The retry runs the whole check again with the address then in the pod, and does
                // nothing if the panel has gone in the meantime.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) {
                        self->Regietster();
                    }
                });
            })
        .AddTo(*this);
}

} // namespace accounts
