/*
 * Runs the password-reset form. Edits to the field go to the pod, whose verdict comes back through
 * isEmailValidProperty and sets both the error line and the send button. A click on send shows the
 * loading overlay and makes the request; the answer hides the overlay and leads to the reset-sent
 * node or to the shared error handling, which is given a retry. Init must run before the other
 * methods send anything, since it makes the pod.
 */
#include "accounts/password/ForgotPasswordPanelView.h"

#include "accounts/signin/LoginGraphStateController.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/RegistField.h"
#include "foundation/input/TextFieldExtension.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

namespace accounts {

using foundation::APILoading;
using platform::runtime::Handle;

namespace {

// Rethrowing is the way to reach the exception inside the pointer, which must not be null.
// Anything not derived from std::exception gives an empty text, which matches no error code.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

// The primary colour faded towards the card: a send button that cannot be used looks it.
constexpr platform::runtime::Color NEXT_OFF = {0xB4 / 255.f, 0xC3 / 255.f, 0xFD / 255.f, 1};

} // namespace

void ForgotPasswordPanelView::Init(LoginPod& pod) {
    loginPod = &pod;
    forgotPasswordPanelPod = std::make_unique<ForgotPasswordPanelPod>();
    SetNextInteractable(false);

    if (nextButton) {
        nextButton->AddListener([this] { OnClickNext(); });
    }
    if (backButton) {
        backButton->AddListener([this] { OnClickBack(); });
    }
    if (emailInputField) {
        emailInputField->OnValueChanged().AddListener(
            [this](const std::string& text) { forgotPasswordPanelPod->ValidateEmail(text); });
    }
    forgotPasswordPanelPod->isEmailValidProperty
        .Subscribe([this](bool valid) {
            ShowErrorLine(!valid);
            SetNextInteractable(valid);
        })
        .AddTo(*this);
    // The pod sends nothing until the first edit, so the untouched form needs its error line
    // hidden here.
    ShowErrorLine(false);
}

void ForgotPasswordPanelView::OnClickNext() {
    if (emailInputField && nextButton && nextButton->IsInteractable()) {
        SendRequest(emailInputField->GetText());
    }
}

void ForgotPasswordPanelView::OnClickBack() {
    // Clearing comes first: should it raise a value change, the empty text would be validated and
    // the error line could appear. The two calls after it settle the button and the line whatever
    // the clearing caused.
    ClearField();
    SetNextInteractable(false);
    ShowErrorLine(false);
}

void ForgotPasswordPanelView::SendRequest(const std::string& email) {
    APILoading::Instance().ShowAPILoading(true);
    Handle<ForgotPasswordPanelView> self(this);
    forgotPasswordPanelPod->ForgotPassword(email)
        .Subscribe(
            [self](const platform::backend::Value&) {
                // Hidden before the panel is tested, in both callbacks, so the overlay does not
                // stay up when the panel is gone. In that case a failure is still reported, but
                // without a retry.
                APILoading::Instance().HideAPILoading(true);
                if (self) {
                    self->OnSent();
                }
            },
            [self, email](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                if (self) {
                    self->OnFailed(email, error);
                } else {
                    foundation::ErrorFactory::Instance().CheckErrorString(error);
                }
            })
        .AddTo(*this);
}

void ForgotPasswordPanelView::OnSent() {
    ClearField();
    SetNextInteractable(false);
    ShowErrorLine(false);
    LoginGraphStateController::Instance().GotoNodeByName(SUCCESS_NODE);
}

void ForgotPasswordPanelView::OnFailed(const std::string& email, std::exception_ptr error) {
    ClearField();
    // Telling "no such account" apart would say who has an account; the reset-sent panel only
    // promises a link where an account exists, so it is true here as well.
    if (MessageOf(error) == USER_NOT_FOUND) {
        OnSent();
        return;
    }
    // Any other failure, "auth/internal-error" included, is a failure: the link was not sent.
    ShowErrorLine(false);
    // The field is already empty at this point, so the retry sends the address captured from the
    // failed request. It goes through SendRequest again, with the overlay and the same handling of
    // the answer.
    Handle<ForgotPasswordPanelView> self(this);
    foundation::ErrorFactory::Instance().CheckErrorString(error, [self, email] {
        if (self) {
            self->SendRequest(email);
        }
    });
}

void ForgotPasswordPanelView::SetNextInteractable(bool interactable) {
    if (!nextButton) {
        return;
    }
    nextButton->SetInteractable(interactable);
    if (auto* image = nextButton->GetSceneObject().GetComponent<platform::ui::Image>()) {
        image->SetColor(interactable ? foundation::Theme::PRIMARY : NEXT_OFF);
    }
}

// The field's block is preferred, and the bare text is used when no block is set. The block's call
// takes the opposite flag: to show the line it gets false, while the text's object gets true.
void ForgotPasswordPanelView::ShowErrorLine(bool visible) {
    if (emailRegistField) {
        emailRegistField->ShowErrorText(!visible);
    } else if (errorText) {
        errorText->GetSceneObject().SetActive(visible);
    }
}

void ForgotPasswordPanelView::ClearField() {
    if (emailInputField) {
        foundation::TextFieldExtension::Clear(*emailInputField.Get());
    }
}

} // namespace accounts
