#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

class ForgotPasswordPanelView;
class ForgotPasswordSuccessPanelView;

// Builds the password-reset form ("ForgotPasswordPanel") and the reset-sent panel
// ("ForgotPasswordSuccessPanel") on the login scene's canvas, both hidden, as views of the
// category "Login" for the graph to show. The scene root calls Init on both views.
class PasswordResetPanel {
public:
    static constexpr const char* CATEGORY = "Login";
    static constexpr const char* PANEL = "ForgotPasswordPanel";
    static constexpr const char* SUCCESS_PANEL = "ForgotPasswordSuccessPanel";
    // Buttons by name; the two back buttons are the graph's links to the sign-in panel.
    static constexpr const char* NEXT_BUTTON = "ForgotPasswordNextButton";
    static constexpr const char* BACK_BUTTON = "ForgotPasswordPanelBack";
    static constexpr const char* SUCCESS_BUTTON = "ForgotPasswordSuccessPanelBack";
    // The e-mail field's tap area (a button of the same category).
    static constexpr const char* EMAIL_FIELD = "ForgotPasswordEmailField";

    struct Views {
        ForgotPasswordPanelView* form = nullptr;
        ForgotPasswordSuccessPanelView* success = nullptr;
    };

    static Views Build(platform::runtime::SceneObject& canvas);

private:
    static ForgotPasswordPanelView& BuildForm(platform::runtime::SceneObject& canvas);
    static ForgotPasswordSuccessPanelView& BuildSuccess(platform::runtime::SceneObject& canvas);
};

} // namespace accounts
