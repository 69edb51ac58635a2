/*
 * Lists the login scene's screens and the word for each.
 */
#pragma once

#include "foundation/text/EnumName.h"

namespace accounts {

// The screen of the login scene.
enum class LoginState {
    Login = 0,
    CustomerAgreement = 1,
    Register = 2,
    SetPassword = 3,
    SelectBot = 4,
    ForgotPassword = 5,
    ForgotPasswordSuccess = 6,
};

// The words stand in the order of the values, so 3 gives "SetPassword"; a new state needs its word
// at the same position.
inline constexpr foundation::EnumName<LoginState, 7>
    LOGIN_STATE_NAMES({"Login", "CustomerAgreement", "Register", "SetPassword", "SelectBot", "ForgotPassword",
                       "ForgotPasswordSuccess"});

} // namespace accounts
