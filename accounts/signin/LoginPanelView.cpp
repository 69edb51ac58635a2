/*
 * Runs the login screen: the e-mail form, Facebook and Apple sign-in, and the automatic sign-in of
 * a returning user. Typed text goes to LoginPanelPod, whose validity streams come back to drive
 * the error lines and the login button. A manual sign-in that finds a user record goes through
 * ClaimRegistrationAward to the home scene; one without a record goes to the node ABOUT_NODE. The
 * methods hand the loading overlay on to each other, so a new path must keep one hide for each
 * show. Callbacks that may run after the panel is gone hold a Handle and test it first.
 */
#include "accounts/signin/LoginPanelView.h"

#include "accounts/record/MissingUserRecordError.h"
#include "accounts/record/UserPod.h"
#include "accounts/registration/RegistrationAward.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "accounts/social/ApplePod.h"
#include "accounts/social/FacebookPod.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/errors/ErrorRule.h"
#include "foundation/input/RegistField.h"
#include "foundation/input/TextFieldExtension.h"
#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/theme/Theme.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/rx/FrameStreams.h"
#include "platform/social/AppleSignInSupport.h"
#include "platform/social/LocalAppleAuthManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

#include <chrono>

namespace accounts {

using foundation::APILoading;
using foundation::BackendErrorExtension;
using foundation::ErrorCodeBand;
using foundation::ErrorFactory;
using foundation::ErrorObject;
using foundation::LocalizeManager;
using platform::runtime::Handle;
using platform::runtime::Log;

namespace {

// The sign-in's own failures without a code reach the sink as 9991.
std::exception_ptr WithLoginCode(std::exception_ptr error) {
    // Rethrowing is the way to learn the type behind an exception_ptr. An ErrorObject comes back
    // unchanged with its own code; anything else is replaced by a new ErrorObject that keeps only
    // the message, or an empty one if the thrown value is no std::exception. The pointer must not
    // be null.
    try {
        std::rethrow_exception(error);
    } catch (const ErrorObject&) {
        return error;
    } catch (const std::exception& e) {
        return std::make_exception_ptr(ErrorObject(e.what(), nullptr, ErrorCodeBand::LOGIN_WITHOUT_CODE));
    } catch (...) {
        return std::make_exception_ptr(ErrorObject("", nullptr, ErrorCodeBand::LOGIN_WITHOUT_CODE));
    }
}

// Text for the log, with a fixed fallback for thrown values that carry no message. The pointer
// must not be null.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The primary colour faded towards the card.
constexpr platform::runtime::Color LOGIN_BUTTON_OFF = {0xB4 / 255.f, 0xC3 / 255.f, 0xFD / 255.f, 1};

int32_t ReadIsLogin() {
    // A preference that was never stored reads as 0, which means no automatic sign-in.
    return static_cast<int32_t>(platform::prefs::Preferences::Default().GetInt(UserPod::IS_LOGIN, 0));
}

void LoadHomeScene() { foundation::SceneLoaderWithSplash::Instance().StartLoadScene(LoginPanelView::HOME_SCENE); }

// Points credited now are shown at home, once its loading screen has closed.
void LoadHomeWithAward(int32_t point) {
    std::function<void()> callback;
    // With 0 points the callback stays empty and nothing is shown at home. With 50, say, the
    // callback looks up the award's show function when it runs, not now, and skips it if none is
    // set.
    if (point != 0) {
        callback = [point] {
            if (const auto& show = RegistrationAward::Current().show) {
                show(point);
            }
        };
    }
    foundation::SceneLoaderWithSplash::Instance().StartLoadScene(LoginPanelView::HOME_SCENE, callback, false);
}

} // namespace

// Must run before the other methods are used, as it creates loginPanelPod and sets loginPod, which
// most of them dereference without a check. The pods come first because the state subscription and
// the sign-in check below already use them.
void LoginPanelView::Init(LoginPod& pod) {
    loginPod = &pod;
    loginPanelPod = std::make_unique<LoginPanelPod>(GetSceneObject());

    facebookPod = &foundation::PodProvider::Instance().Get<FacebookPod>();
    facebookPod->Init();

    if (IsAppleSupported()) {
        applePod = &foundation::PodProvider::Instance().Get<ApplePod>();
        // A failed set-up is only logged; the button below is shown all the same, and the rest of
        // the panel goes on.
        applePod->Init().Subscribe({}, [](std::exception_ptr error) {
            Log::Error("Apple sign-in set-up failed: " + MessageOf(error));
        }).AddTo(*this);
        if (appleLoginButton) {
            appleLoginButton->GetSceneObject().SetActive(true);
        }
    }

    loginPod->state.AsObservable()
        .Subscribe([this](LoginState state) {
            // Other stages of the login scene pass through here too; only the panel's own stage
            // resets the form and reads the preference again.
            if (state == panelState) {
                OpenPanel();
                ReadLoginCheck();
            }
        })
        .AddTo(*this);

    if (IsAppleSupported()) {
        ReadLoginCheck();
        // Needs LoginCheck read just before. applePod is set here, because it was fetched above
        // under the same platform condition. The credential is checked only for an Apple user who
        // is still marked as logged in; others go straight on.
        if (applePod->IsAlreadyLoginApple() && loginPanelPod->LoginCheck == 1) {
            CheckAppleCredential();
        } else {
            CheckAutoLogin();
        }
    } else {
        CheckAutoLogin();
    }

    if (emailRegisField && emailRegisField->inputField) {
        emailRegisField->inputField->OnValueChanged().AddListener([this](const std::string& text) {
            // The text is kept even while it is invalid, so the pod holds what was typed last when
            // Login reads it.
            loginPanelPod->email = text;
            loginPanelPod->ValidateEmail(text);
        });
    }
    if (passwordRegisField && passwordRegisField->inputField) {
        passwordRegisField->inputField->OnValueChanged().AddListener([this](const std::string& text) {
            loginPanelPod->password = text;
            loginPanelPod->ValidateLimitLength(loginPanelPod->IsPasswordProperty, text,
                                               LoginPanelPod::PASSWORD_MIN_LENGTH);
        });
    }
    // Pairs each button's handle with its action, so one loop can bind them. A handle the scene
    // left unset is skipped, and a new button needs only a new entry here.
    const std::pair<Handle<platform::ui::Button>*, void (LoginPanelView::*)()> buttons[] = {
        {&loginButton, &LoginPanelView::OnClickLogin},
        {&forgotPasswordButton, &LoginPanelView::OnClickForgotPassword},
        {&registerButton, &LoginPanelView::OnClickRegister},
        {&facebookLoginButton, &LoginPanelView::OnClickFacebookLogin},
        {&appleLoginButton, &LoginPanelView::OnClickAppleLogin},
    };
    for (const auto& [button, action] : buttons) {
        if (*button) {
            (*button)->AddListener([this, action] { (this->*action)(); });
        }
    }
    // From here on, a value sent on either stream also changes that field's error line; OpenPanel
    // has to allow for this when it resets the form.
    loginPanelPod->IsEmailProperty.Subscribe([this](bool valid) { ShowErrorLine(emailRegisField.Get(), valid); })
        .AddTo(*this);
    loginPanelPod->IsPasswordProperty.Subscribe([this](bool valid) { ShowErrorLine(passwordRegisField.Get(), valid); })
        .AddTo(*this);
    loginPanelPod->IsAllFieldValidated.AsObservable()
        .Subscribe([this](bool valid) {
            if (loginButton) {
                loginButton->SetInteractable(valid);
                // A login button that cannot be used looks it.
                if (auto* image = loginButton->GetSceneObject().GetComponent<platform::ui::Image>()) {
                    image->SetColor(valid ? foundation::Theme::PRIMARY : LOGIN_BUTTON_OFF);
                }
            }
        })
        .AddTo(*this);

    ClearField(emailRegisField.Get());
    ClearField(passwordRegisField.Get());
}

void LoginPanelView::OnClickLogin() {
    // Tests the validity again, so the sign-in does not depend on the button's interactable state
    // alone.
    if (loginPanelPod && loginPanelPod->IsAllFieldValidated.Value()) {
        EmailLogin();
    }
}

void LoginPanelView::OnClickFacebookLogin() {
    if (facebookPod) {
        ProviderLogin(facebookPod->Login(), false);
    }
}

void LoginPanelView::OnClickAppleLogin() {
    // applePod stays null where Apple sign-in is not supported, so a click does nothing there.
    if (applePod) {
        ProviderLogin(applePod->Login(), true);
    }
}

void LoginPanelView::OnClickRegister() { LoginGraphStateController::Instance().GotoNodeByName(ABOUT_NODE); }

void LoginPanelView::OnClickForgotPassword() {
    LoginGraphStateController::Instance().GotoNodeByName(FORGOT_PASSWORD_NODE);
}

void LoginPanelView::Update() {
    if (applePod && IsAppleSupported()) {
        // The manager is asked for anew on each call, and a null one is skipped, so this may run
        // before ApplePod has a manager.
        if (auto* manager = applePod->GetIAppleAuth()) {
            manager->Update();
        }
    }
}

bool LoginPanelView::IsAppleSupported() const {
    return platform::social::AppleSignInSupport::IsCurrentPlatformSupported();
}

void LoginPanelView::OpenPanel() {
    // Sends false on both streams, which reaches the error lines through Init's subscriptions. The
    // two ShowErrorLine calls further down must therefore come later, so that a freshly opened
    // form does not start with its fields marked as invalid.
    loginPanelPod->ResetDataAndValidate();
    ClearField(emailRegisField.Get());
    ClearField(passwordRegisField.Get());
    loginPod->ResetCheckRegisterProvider();
    ShowErrorLine(emailRegisField.Get(), true);
    ShowErrorLine(passwordRegisField.Get(), true);
    if (registerText) {
        registerText->GetSceneObject().SetActive(false);
        // The text goes inactive now and active again on the next frame. The lambda holds a copy
        // of the handle, so a text destroyed in between is skipped.
        Handle<platform::ui::Text> text = registerText;
        platform::rx::NextFrame()
            .Subscribe([text](platform::rx::Unit) {
                if (text) {
                    text->GetSceneObject().SetActive(true);
                }
            })
            .AddTo(*this);
    }
}

void LoginPanelView::ReadLoginCheck() { loginPanelPod->LoginCheck = ReadIsLogin(); }

// Starts a race between the credential check and a timer; the first to report decides, through
// OnCredentialChecked or OnCredentialCheckFailed. credentialAnswered makes the loser return early,
// so the overlay shown here is hidden once and CheckAutoLogin runs once. That also holds if the
// answer arrives during Subscribe, before the timer exists.
void LoginPanelView::CheckAppleCredential() {
    APILoading::Instance().ShowAPILoading(true);
    // Must be reset before subscribing, or a check that answers at once would be lost or
    // overwritten.
    credentialAnswered = false;
    // The check may fail or never answer; either way the panel must become usable.
    auto answer = applePod->CheckCredential().Subscribe(
        [this](bool isAuthorised) { OnCredentialChecked(isAuthorised); },
        [this](std::exception_ptr error) { OnCredentialCheckFailed(error); });
    // Runs on unscaled time, so a changed or paused time scale does not delay the way out.
    auto timeout = platform::rx::Timer(std::chrono::duration<double, std::milli>(CREDENTIAL_CHECK_TIMEOUT_MS),
                                       platform::rx::FrameTime::Unscaled)
                       .Subscribe([this](platform::rx::Unit) {
                           OnCredentialCheckFailed(std::make_exception_ptr(
                               std::runtime_error("the Apple credential check gave no answer")));
                       });
    // Bundles both subscriptions, so a single Dispose drops the answer and the timer together.
    credentialCheck.Set(platform::rx::Disposable([answer, timeout] {
        answer.Dispose();
        timeout.Dispose();
    }));
    credentialCheck.AsDisposable().AddTo(*this);
}

void LoginPanelView::OnCredentialChecked(bool isAuthorised) {
    if (credentialAnswered) {
        return;
    }
    credentialAnswered = true;
    credentialCheck.Dispose();
    // Hidden before CheckAutoLogin, because AutoLogin shows the overlay again for its own request.
    APILoading::Instance().HideAPILoading(true);
    if (!isAuthorised) {
        // A revoked or lost Apple credential signs the account out and must not sign it in
        // again from a record still held in memory: the panel follows "IsLogin", now 0.
        foundation::PodProvider::Instance().Get<UserPod>().LogOut();
        // Has to follow LogOut, so that it reads the changed preference. An authorised credential
        // leaves LoginCheck at 1, and the automatic sign-in goes ahead.
        ReadLoginCheck();
    }
    CheckAutoLogin();
}

void LoginPanelView::OnCredentialCheckFailed(std::exception_ptr error) {
    if (credentialAnswered) {
        return;
    }
    credentialAnswered = true;
    credentialCheck.Dispose();
    APILoading::Instance().HideAPILoading(true);
    // Unverified, so no automatic sign-in this time; "IsLogin" stays for the next start.
    Log::Error("The Apple credential could not be checked: " + MessageOf(error));
    // Changes only the panel's copy, so CheckAutoLogin takes the manual branch and uncovers the
    // form.
    loginPanelPod->LoginCheck = 0;
    CheckAutoLogin();
}

// The fork between the two starts: a value of exactly 1 signs in with the foreground still up, any
// other value removes it and leaves the user with the form.
void LoginPanelView::CheckAutoLogin() {
    if (loginPanelPod->LoginCheck == 1) {
        AutoLogin();
    } else {
        HideForeground();
    }
}

// Reads the user's data without any input. Success hides the overlay and passes LoadHomeScene
// along as the follow-up; failure goes to OnAutoLoginFailed, which offers this method again as the
// retry.
void LoginPanelView::AutoLogin() {
    APILoading::Instance().ShowAPILoading(true);
    Handle<LoginPanelView> self(this);
    loginPanelPod->userPod.GetUserData(false)
        .Subscribe([](const std::shared_ptr<UserBean>&) { APILoading::Instance().HideAPILoading(true, LoadHomeScene); },
                   [self](std::exception_ptr error) {
                       if (self) {
                           self->OnAutoLoginFailed(error);
                       }
                   })
        .AddTo(*this);
}

// Puts the panel back into manual use and then reports the error. The preference is cleared as
// well as the panel's copy, so the next start does not repeat the failed sign-in by itself.
void LoginPanelView::OnAutoLoginFailed(std::exception_ptr error) {
    error = WithLoginCode(error);
    loginPanelPod->LoginCheck = 0;
    platform::prefs::Preferences& preferences = platform::prefs::Preferences::Default();
    preferences.SetInt(UserPod::IS_LOGIN, 0);
    // A failed save is logged and the flow goes on, since the form must become usable either way.
    if (!preferences.Save()) {
        Log::Error("LoginPanelView: the preferences could not be saved");
    }
    // The foreground and the overlay go before the dialog is raised, so neither is left over when
    // it closes.
    HideForeground();
    APILoading::Instance().HideAPILoading(true);
    Handle<LoginPanelView> self(this);
    ErrorFactory::Instance().CheckErrorString(error, [self] {
        if (self) {
            self->AutoLogin();
        }
    });
}

// Signs in with the typed values. On success the overlay stays up, because ClaimRegistrationAward
// takes it over and hides it; the error paths hide it themselves. A retry calls this method again
// and so shows the overlay afresh.
void LoginPanelView::EmailLogin() {
    APILoading::Instance().ShowAPILoading(true);
    Handle<LoginPanelView> self(this);
    loginPanelPod->Login()
        .Subscribe([this](const std::shared_ptr<UserBean>&) { ClaimRegistrationAward(); },
                   [self](std::exception_ptr error) {
                       // Looked for before WithLoginCode, which could replace the exception by an
                       // ErrorObject with only its message and lose the account. The panel must
                       // still exist, as the e-mail is stored in its loginPod for the steps that
                       // follow.
                       if (const auto* missing = BackendErrorExtension::FindFirst<MissingUserRecordError>(error);
                           missing && self) {
                           // The registration stopped before the record: it goes on from the
                           // form with this account, as a new Facebook or Apple account does.
                           self->loginPod->UnfinishedEmail = missing->Account().email;
                           APILoading::Instance().HideAPILoading(
                               true, [] { LoginGraphStateController::Instance().GotoNodeByName(ABOUT_NODE); });
                           return;
                       }
                       error = WithLoginCode(error);
                       APILoading::Instance().HideAPILoading(true);
                       ErrorFactory::Instance().CheckErrorString(error, [self] {
                           if (self) {
                               self->EmailLogin();
                           }
                       });
                   })
        .AddTo(*this);
}

// Common path for Facebook and Apple. The login stream's bool tells whether the account already
// has a user document: true leads to reading that record, false marks the provider in loginPod and
// moves the graph to ABOUT_NODE. Failures show a popup with the provider's own message.
void LoginPanelView::ProviderLogin(const platform::rx::Observable<bool>& login, bool isApple) {
    APILoading::Instance().ShowAPILoading(true);
    Handle<LoginPanelView> self(this);
    login
        .Subscribe(
            [self, isApple](bool hasUserDocument) {
                // The overlay does not belong to the panel, so it is hidden even when the panel is
                // gone.
                if (!self) {
                    APILoading::Instance().HideAPILoading(true);
                    return;
                }
                if (hasUserDocument) {
                    // Closes this method's own show; the next call opens its own, which keeps the
                    // pairs separate.
                    APILoading::Instance().HideAPILoading(true);
                    self->GetUserDataAfterProviderLogin();
                    return;
                }
                if (isApple) {
                    self->loginPod->IsRegisterdApple = true;
                } else {
                    self->loginPod->IsRegistedFacebook = true;
                }
                // One hide for the one show, so the overlay's count stays balanced.
                APILoading::Instance().HideAPILoading(
                    true, [] { LoginGraphStateController::Instance().GotoNodeByName(ABOUT_NODE); });
            },
            [self, isApple](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                if (self) {
                    self->ShowProviderError(isApple ? APPLE_ERROR_KEY : FACEBOOK_ERROR_KEY, error);
                }
            })
        .AddTo(*this);
}

// Second step of a provider sign-in. A retry from the error dialog repeats only this read, not the
// provider's login. As in EmailLogin, success leaves the overlay up for ClaimRegistrationAward.
void LoginPanelView::GetUserDataAfterProviderLogin() {
    APILoading::Instance().ShowAPILoading(true);
    Handle<LoginPanelView> self(this);
    loginPanelPod->userPod.GetUserData(true)
        .Subscribe([this](const std::shared_ptr<UserBean>&) { ClaimRegistrationAward(); },
                   [self](std::exception_ptr error) {
                       APILoading::Instance().HideAPILoading(true);
                       ErrorFactory::Instance().CheckErrorString(error, [self] {
                           if (self) {
                               self->GetUserDataAfterProviderLogin();
                           }
                       });
                   })
        .AddTo(*this);
}

// Last step before the home scene for e-mail and provider sign-ins. The caller must have shown the
// overlay once; each of the three ways out, no claim function, success or error, hides it once.
void LoginPanelView::ClaimRegistrationAward() {
    const RegistrationAward& award = RegistrationAward::Current();
    if (!award.claim) {
        Log::Error("LoginPanelView: no registration award is set up; going on without it");
        APILoading::Instance().HideAPILoading(true, LoadHomeScene);
        return;
    }
    // A registration stopped before its award is finished by the next sign-in. An account that
    // has it already is capped by its own counter, and the backend credits it once per account.
    award.claim()
        .Subscribe(
            [](int32_t point) { APILoading::Instance().HideAPILoading(true, [point] { LoadHomeWithAward(point); }); },
            [this](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                ShowAwardError(error);
            })
        .AddTo(*this);
}

void LoginPanelView::ShowAwardError(std::exception_ptr error) {
    // Signed in with a record: the dialog offers the retry and the way on to the home scene.
    const auto* coded = BackendErrorExtension::FindFirst<ErrorObject>(error);
    // The dialog needs a code: an ErrorObject found in the error supplies its own, and other
    // errors get ErrorCodeBand::DEFAULT.
    const int code = coded ? coded->ErrorCode() : ErrorCodeBand::DEFAULT;
    Handle<LoginPanelView> self(this);
    ErrorFactory::Instance().ShowError(
        true, awardErrorRule, std::to_string(code), ErrorFactory::HEADER, BackendErrorExtension::MessageOf(error),
        [self] {
            if (self) {
                // The failed claim has already hidden the overlay, and ClaimRegistrationAward
                // hides it again at its end, so the retry must show it first.
                APILoading::Instance().ShowAPILoading(true);
                self->ClaimRegistrationAward();
            }
        },
        [] { LoadHomeWithAward(0); });
}

void LoginPanelView::ShowProviderError(const std::string& messageKey, std::exception_ptr error) {
    // The original message goes to the log only; the popup shows the localised text for messageKey
    // and the code line for a failed social login. Confirming does nothing more, so the user stays
    // on the panel and can try again.
    Log::Error(MessageOf(error));
    foundation::AlertDialog::ShowErrorConfirmPopup(
        LocalizeManager::GetLocalize(ERROR_TITLE_KEY), LocalizeManager::GetLocalize(messageKey),
        foundation::ErrorRule::CodeLine(std::to_string(ErrorCodeBand::SOCIAL_LOGIN_FAIL)), [] {},
        LocalizeManager::GetLocalize(ERROR_CONFIRM_KEY));
}

void LoginPanelView::HideForeground() {
    if (foreground) {
        foreground->SetActive(false);
    }
}

// Accepts null, and a field without an input, because callers pass handles that the scene may have
// left unset.
void LoginPanelView::ClearField(foundation::RegistField* field) {
    if (field && field->inputField) {
        foundation::TextFieldExtension::Clear(*field->inputField.Get());
    }
}

void LoginPanelView::ShowErrorLine(foundation::RegistField* field, bool isValid) {
    // A missing field is skipped, so the validity streams and OpenPanel can call this without
    // testing their handles.
    if (field) {
        field->ShowErrorText(isValid);
    }
}

} // namespace accounts
