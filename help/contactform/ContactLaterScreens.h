#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class SOSSubmitContactLaterPanelView;
class SOSSuccessSubmitContactLaterPanelView;

// The contact-me-later form (message, telephone, province, address, over the submit button, with
// the hotline card over a dim for a failed submission) and its success panel with the robot.
class ContactLaterScreens {
public:
    static constexpr const char* FORM_SCREEN = "SOSSubmitContactLaterPanel";
    static constexpr const char* SUCCESS_SCREEN = "SOSSuccessSubmitContactLaterPanel";
    static constexpr const char* BACK_BUTTON = "FormBack";
    static constexpr const char* SUBMIT_BUTTON = "SubmitContactLaterButton";
    static constexpr const char* DETAIL_FIELD = "DetailField";
    static constexpr const char* PHONE_FIELD = "PhoneField";
    static constexpr const char* PROVINCE_FIELD = "ProvinceField";
    static constexpr const char* ADDRESS_FIELD = "AddressField";
    static constexpr const char* HOTLINES = "FormHotlines";
    static constexpr const char* DONE_BUTTON = "SuccessDone";

    static SOSSubmitContactLaterPanelView& BuildForm(platform::runtime::SceneObject& parent);
    static SOSSuccessSubmitContactLaterPanelView& BuildSuccess(platform::runtime::SceneObject& parent);
};

} // namespace help
