#pragma once

#include <string>

namespace platform::runtime {
class Runtime;
class Scene;
class SceneObject;
}
namespace foundation {
class RegistField;
}

namespace accounts {

// The scene "LoginScene": the master canvas with the sign-in panel and its cover, a panel for
// each other login screen, the busy overlay, the navigation graph with its controller and the
// root LoginView. The graph's nodes are "Login/<state word>"; "Login/Login" is the start node.
class LoginSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "LoginScene";
    // Category of every view and button of the scene.
    static constexpr const char* CATEGORY = "Login";
    static constexpr const char* LOGIN_PANEL = "LoginPanel";
    static constexpr const char* FOREGROUND = "Foreground";
    static constexpr const char* START_NODE = "Login/Login";

    // Buttons of the sign-in panel, by name.
    static constexpr const char* LOGIN_BUTTON = "LoginButton";
    static constexpr const char* FACEBOOK_BUTTON = "FacebookLoginButton";
    static constexpr const char* APPLE_BUTTON = "AppleLoginButton";
    static constexpr const char* REGISTER_BUTTON = "RegisterButton";
    static constexpr const char* FORGOT_PASSWORD_BUTTON = "ForgotPasswordButton";
    // The two fields' tap targets (their input fields), by name.
    static constexpr const char* EMAIL_FIELD = "EmailField";
    static constexpr const char* PASSWORD_FIELD = "PasswordField";

    static void Register(platform::runtime::Runtime& runtime);
    static void Build(platform::runtime::Scene& scene);

private:
    static platform::runtime::SceneObject& BuildLoginPanel(platform::runtime::SceneObject& canvas);
    static foundation::RegistField& BuildField(platform::runtime::SceneObject& card, const std::string& name,
                                               const std::string& labelKey, const std::string& placeholderKey,
                                               const std::string& errorKey, float top, bool isPassword);
    static void BuildForeground(platform::runtime::SceneObject& canvas);
    static void BuildAccountPicker(platform::runtime::SceneObject& canvas);
};

} // namespace accounts
