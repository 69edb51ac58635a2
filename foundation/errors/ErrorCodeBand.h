#pragma once

namespace foundation {

// The code bands every service raises its failures in. A band's code is the offset plus the
// service's own error code (sign-in numbering for AUTH, gRPC status numbers for the others).
class ErrorCodeBand {
public:
    // 1000 + sign-in error code; Apple sign-in errors arrive as 1000 to 1004 as they are.
    static constexpr int AUTH = 1000;
    // Shown by the login panel for a failed Facebook or Apple sign-in, without the rules.
    static constexpr int SOCIAL_LOGIN_FAIL = 1100;
    // 2000 + document-database error code.
    static constexpr int DATABASE = 2000;
    // 2000 + function error code for the password reset.
    static constexpr int PASSWORD_RESET_FUNCTION = 2000;
    // Exactly 2000 with CANNOT_LOGIN_MESSAGE: nobody is signed in when the user record is asked for.
    static constexpr int CANNOT_LOGIN = 2000;
    static constexpr const char* CANNOT_LOGIN_MESSAGE = "Cannot Login";
    // 3100 + function error code for redeeming.
    static constexpr int REDEEM_FUNCTION = 3100;
    // 3200 + function error code for awarding points and for notification e-mails.
    static constexpr int POINT_FUNCTION = 3200;
    static constexpr int NOTIFICATION_FUNCTION = 3200;
    // An error without a code met by the login panel's automatic or e-mail sign-in.
    static constexpr int LOGIN_WITHOUT_CODE = 9991;
    // Everything else, including plain errors such as a cancelled task.
    static constexpr int DEFAULT = 9999;

    // The message of a cancelled call; the password reset uses its own.
    static constexpr const char* CANCEL_MESSAGE = "Cancel";
    static constexpr const char* RESET_CANCEL_MESSAGE = "Reset Cancel";
};

} // namespace foundation
