#pragma once

#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

#include <string>

namespace accounts {

class UserRepository;

// The password-reset form's logic, owned by ForgotPasswordPanelView.
class ForgotPasswordPanelPod {
public:
    ForgotPasswordPanelPod();

    // Sends whether email is an address on isEmailValidProperty.
    void ValidateEmail(const std::string& email);
    // The reset call; its answer is the same whether or not the address has an account.
    platform::rx::Observable<platform::backend::Value> ForgotPassword(const std::string& email);

    // No current value: only what validation sends.
    platform::rx::Subject<bool> isEmailValidProperty;
    UserRepository& userRepository;
};

} // namespace accounts
