#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class FillDataPanelView;

// The personal-data form: the header the caller sets, why the form asks, the telephone, citizen
// ID and school fields, the submit button, and the hotline card under them.
class FillDataScreen {
public:
    static constexpr const char* SCREEN = "SOSFillDataPanel";
    static constexpr const char* CLOSE_BUTTON = "FillDataClose";
    static constexpr const char* SUBMIT_BUTTON = "SubmitDataFillButton";
    static constexpr const char* PHONE_FIELD = "FillPhoneField";
    static constexpr const char* CITIZEN_ID_FIELD = "FillCitizenIDField";
    static constexpr const char* SCHOOL_FIELD = "FillSchoolField";
    static constexpr const char* HOTLINES = "FillHotlines";

    // The view goes on parent (found by the scene while the form is hidden), the screen under it.
    static FillDataPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace help
