#include "accounts/registration/SetEmailPasswordPanelView.h"

#include "accounts/registration/RegisterPod.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPanelPod.h"
#include "accounts/signin/LoginPod.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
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

platform::ui::RichInputField* Input(const Handle<RegistField>& field) {
    return field ? field->inputField.Get() : nullptr;
}

std::string TextOf(const Handle<RegistField>& field) {
    platform::ui::RichInputField* input = Input(field);
    return input ? input->GetText() : std::string();
}

// Lower case by the rules of the device's culture (ICU's default locale).
std::string ToLowerInCurrentCulture(const std::string& text) {
    std::string lowered;
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getDefault()).toUTF8String(lowered);
    return lowered;
}

} // namespace

void SetEmailPasswordPanelView::Init(LoginPod& login, RegisterPod& registration) {
    loginPod = &login;
    registerPod = &registration;

    loginPod->state.AsObservable()
        .Where([](LoginState state) { return state == LoginState::Login; })
        .Subscribe([this](LoginState) { OpenStep(); })
        .AddTo(*this);
    AttachTextHandlers();
    if (nextButton) {
        nextButton->AddListener([this] { Regietster(); });
    }

    struct Line {
        RegisterPod::BoolStream* stream;
        Handle<RegistField> field;
    };
    for (const Line& line : {Line{&registerPod->IsEmailProperty, emailRegisField},
                             Line{&registerPod->IsPasswordProperty, passwordRegisField},
                             Line{&registerPod->IsComfirmPasswordProperty, confirmPasswordRegisField}}) {
        line.stream->Subscribe([field = line.field](bool isValid) {
                       if (field) {
                           field->ShowErrorText(isValid);
                       }
                   })
            .AddTo(*this);
    }
    registerPod->IsAllFieldPasswordValidated.AsObservable()
        .Subscribe([this](bool valid) {
            if (nextButton) {
                nextButton->SetInteractable(valid);
            }
        })
        .AddTo(*this);
    registerPod->IsPasswordNotMatch.AsObservable()
        .Subscribe([this](bool same) {
            if (passwordMatch) {
                passwordMatch->GetSceneObject().SetActive(!same);
            }
        })
        .AddTo(*this);
}

void SetEmailPasswordPanelView::AttachTextHandlers() {
    if (platform::ui::RichInputField* input = Input(emailRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            registerPod->registerBean.Email = ToLowerInCurrentCulture(text);
            registerPod->ValidateEmail(text);
        });
    }
    if (platform::ui::RichInputField* input = Input(passwordRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            registerPod->registerBean.Password = text;
            RegisterPod::ValidateLimitLength(registerPod->IsPasswordProperty, text, PASSWORD_MIN_LENGTH);
        });
    }
    if (platform::ui::RichInputField* input = Input(confirmPasswordRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            registerPod->confirmpassword = text;
            RegisterPod::ValidateLimitLength(registerPod->IsComfirmPasswordProperty, text, PASSWORD_MIN_LENGTH);
            const std::string confirmation = TextOf(confirmPasswordRegisField);
            if (LoginPanelPod::Utf16Length(confirmation) > PASSWORD_MIN_LENGTH - 1) {
                registerPod->ValidateConfirmPassword(confirmation, TextOf(passwordRegisField));
            } else {
                registerPod->IsPasswordNotMatch.SetValue(true);
            }
        });
    }
    if (platform::ui::RichInputField* input = Input(passwordRegisField)) {
        input->OnValueChanged().AddListener([this](const std::string& text) {
            const std::string confirmation = TextOf(confirmPasswordRegisField);
            if (!confirmation.empty() && LoginPanelPod::Utf16Length(confirmation) > PASSWORD_MIN_LENGTH - 1) {
                registerPod->ValidateConfirmPassword(text, confirmation);
            }
        });
    }
}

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
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) {
                        self->Regietster();
                    }
                });
            })
        .AddTo(*this);
}

} // namespace accounts
