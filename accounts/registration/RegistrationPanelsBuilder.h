#pragma once

#include <string>

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

class RegisterPanelView;
class SelectBotPanelView;
class SetEmailPasswordPanelView;

// The three registration screens of the login scene, in the Theme: the personal-data form with
// its date picker, the e-mail and password step and the robot choice. Each is a hidden UI view
// of category CATEGORY named after its panel; the scene's graph shows and hides them. Back
// buttons are "<panel>Back", for the graph to link.
class RegistrationPanelsBuilder {
public:
    static constexpr const char* CATEGORY = "Login";
    static constexpr const char* REGISTER_PANEL = "RegisterPanel";
    static constexpr const char* SET_PASSWORD_PANEL = "SetEmailPasswordPanel";
    static constexpr const char* SELECT_BOT_PANEL = "SelectBotPanel";
    // The date picker's buttons are registered under this category.
    static constexpr const char* CALENDAR_CATEGORY = "RegisterCalendar";

    // Buttons and field tap areas, by name (category CATEGORY).
    static constexpr const char* FIRST_NAME_FIELD = "FirstNameField";
    static constexpr const char* LAST_NAME_FIELD = "LastNameField";
    static constexpr const char* NICK_NAME_FIELD = "NickNameField";
    static constexpr const char* BIRTHDAY_FIELD = "BirthDayField";
    static constexpr const char* PHONE_FIELD = "PhoneNumberField";
    static constexpr const char* SCHOOL_FIELD = "SchoolNameField";
    static constexpr const char* PROVINCE_FIELD = "ProvinceField";
    static constexpr const char* REGISTER_NEXT_BUTTON = "RegisterNextButton";
    static constexpr const char* EMAIL_FIELD = "RegisterEmailField";
    static constexpr const char* PASSWORD_FIELD = "RegisterPasswordField";
    static constexpr const char* CONFIRM_PASSWORD_FIELD = "RegisterConfirmPasswordField";
    static constexpr const char* SET_PASSWORD_NEXT_BUTTON = "SetPasswordNextButton";
    static constexpr const char* LEFT_BUTTON = "SelectBotLeftButton";
    static constexpr const char* RIGHT_BUTTON = "SelectBotRightButton";
    static constexpr const char* SELECT_BOT_NEXT_BUTTON = "SelectBotNextButton";

    struct Panels {
        RegisterPanelView* registerPanelView = nullptr;
        SetEmailPasswordPanelView* setEmailPasswordPanelView = nullptr;
        SelectBotPanelView* selectBotPanelView = nullptr;
    };

    // The three panels (hidden) and the date picker (closed) as children of canvas, the
    // scene's master canvas, in that order.
    static Panels Build(platform::runtime::SceneObject& canvas);

private:
    static RegisterPanelView& BuildRegisterPanel(platform::runtime::SceneObject& canvas);
    static SetEmailPasswordPanelView& BuildSetPasswordPanel(platform::runtime::SceneObject& canvas);
    static SelectBotPanelView& BuildSelectBotPanel(platform::runtime::SceneObject& canvas);
};

} // namespace accounts
