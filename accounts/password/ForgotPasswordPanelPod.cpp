/*
 * Turns each e-mail text it is given into one true or false on isEmailValidProperty, and returns
 * the repository's observable for the reset request as it is, with no error handling of its own.
 */
#include "accounts/password/ForgotPasswordPanelPod.h"

#include "accounts/record/UserRepository.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/text/TextValidate.h"

namespace accounts {

ForgotPasswordPanelPod::ForgotPasswordPanelPod()
    : userRepository(foundation::RepositoryProvider::Instance().Get<UserRepository>()) {}

void ForgotPasswordPanelPod::ValidateEmail(const std::string& email) {
    isEmailValidProperty.OnNext(foundation::TextValidate::IsEmail(email));
}

platform::rx::Observable<platform::backend::Value> ForgotPasswordPanelPod::ForgotPassword(const std::string& email) {
    return userRepository.ForgotPassword(email);
}

} // namespace accounts
