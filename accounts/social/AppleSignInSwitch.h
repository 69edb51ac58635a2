#pragma once

namespace accounts {

// Sign in with Apple is offered only where the remote configuration switches it on (the
// operator's remote_config_override.json in the backend folder). The activated values of the
// last fetch count, as for the start-up gates, so a change shows from the next start.
class AppleSignInSwitch {
public:
    static constexpr const char* KEY = "is_apple_sign_in_enabled";

    // Once at start-up, before the login scene: sets the device's Apple sign-in support.
    static void Apply();
};

} // namespace accounts
