#pragma once

#include "accounts/profile/EditProfileState.h"
#include "foundation/input/FormErrorLines.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace foundation {
class CalendarController;
class CultureDateFormat;
class RegistField;
}
namespace platform::ui {
class Button;
}

namespace accounts {

class EditProfileButtonPod;
class EditProfileDataPanelPod;
class ProfilePanelPod;
class UserRepository;

// The edit part of the profile panel: shows the input field of the chosen field, filled from the
// cached record, checks it while the user types and writes that one field on submit. No busy
// overlay during a submission.
class EditProfileDataPanelView : public platform::runtime::Component {
public:
    static constexpr const char* DATE_FORMAT = "d/M/yyyy";
    static constexpr const char* PROFILE_NODE = "Profile/Profile/Show";
    static constexpr const char* EMPTY_MARK = "-";

    // Once, from ProfilePanelView::Init.
    void Init();
    // Also the retry of a failed submission: the field texts are read again.
    void SubmitEdit();
    void ShowCalendar();
    void FillAndGetData();

    // The field of a state; none for close.
    foundation::RegistField* FieldOf(EditProfileState state) const;

    // Scene settings.
    platform::runtime::Handle<platform::ui::Button> SubmitButton;
    platform::runtime::Handle<foundation::RegistField> firstNameField;
    platform::runtime::Handle<foundation::RegistField> lastnameField;
    platform::runtime::Handle<foundation::RegistField> nicknameField;
    platform::runtime::Handle<foundation::RegistField> birthdayField;
    platform::runtime::Handle<foundation::RegistField> emailField;
    platform::runtime::Handle<foundation::RegistField> phoneField;
    platform::runtime::Handle<foundation::RegistField> citizenIDField;
    platform::runtime::Handle<foundation::RegistField> addressField;
    platform::runtime::Handle<foundation::RegistField> schoolField;
    platform::runtime::Handle<platform::ui::Button> calendarButton;
    platform::runtime::Handle<foundation::CalendarController> calendarController;

private:
    void ShowOnly(EditProfileState state);
    void AddValidationListeners();
    void SubscribeValidation();
    // Pressable exactly while the field being edited passes its check.
    void UpdateSubmitButton();
    void SubmitEmail(const std::string& typed);
    void OnSubmitted();
    void OnSubmitFailed(std::exception_ptr error);

    // The eight checked fields' lines and latest results.
    foundation::FormErrorLines errorLines;
    const foundation::CultureDateFormat* thCultureInfo = nullptr;
    EditProfileDataPanelPod* editProfileDataPanelPod = nullptr;
    ProfilePanelPod* profilePanelPod = nullptr;
    EditProfileButtonPod* editProfileButtonPod = nullptr;
    UserRepository* userRepository = nullptr;
};

} // namespace accounts
