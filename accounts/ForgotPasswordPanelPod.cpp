/*
 * Publishes whether a typed e-mail passes the address check, and passes the reset request on to
 * the user repository, which is looked up once, at construction, so the repository provider must
 * be usable by then.
 */
#include "accounts/ForgotPasswordPanelPod.h"

#include "accounts/UserRepository.h"
#include "foundation/RepositoryProvider.h"
#include "foundation/TextValidate.h"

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
