#pragma once

#include "accounts/profile/ProfilePanelState.h"
#include "accounts/record/UserBean.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>
#include <vector>

namespace foundation {
class CultureDateFormat;
}
namespace platform::ui {
class ScrollView;
class Text;
}

namespace accounts {

class EditProfileButtonPod;
class EditProfileButtonView;
class EditProfileDataPanelView;
class ProfilePanelPod;

// The profile panel of the home scene: the description of the signed-in user's record, read
// again from the backend each time the panel opens, and the edit part with the field editor.
class ProfilePanelView : public platform::runtime::Component {
public:
    static constexpr const char* DATE_FORMAT = "d/M/yyyy";
    static constexpr const char* EMPTY_MARK = "-";

    // Once, when the home scene starts.
    void Init();
    // Busy overlay, backend read, then the texts; a failure goes to the error sink with this as retry.
    void OnOpenDescriptionPanel();
    void OnOpenEditPanel();
    void SetTextData(const UserBean& user);

    // d/M/y in the Buddhist era without leading zeros; "-" for no birthday (the minimum date).
    static std::string BirthdayText(foundation::DateTime birthday);

    // Scene settings.
    platform::runtime::Handle<platform::runtime::SceneObject> descriptionPart;
    platform::runtime::Handle<platform::ui::ScrollView> descriptionScroll;
    platform::runtime::Handle<platform::runtime::SceneObject> editPart;
    platform::runtime::Handle<platform::ui::ScrollView> editScroll;
    platform::runtime::Handle<platform::ui::Text> firstNameText;
    platform::runtime::Handle<platform::ui::Text> lastNameText;
    platform::runtime::Handle<platform::ui::Text> nickNameText;
    platform::runtime::Handle<platform::ui::Text> birthdayDateText;
    platform::runtime::Handle<platform::ui::Text> emailText;
    platform::runtime::Handle<platform::ui::Text> telNumberText;
    platform::runtime::Handle<platform::ui::Text> citizenIDText;
    platform::runtime::Handle<platform::ui::Text> addressText;
    platform::runtime::Handle<platform::ui::Text> schoolText;
    std::vector<platform::runtime::Handle<EditProfileButtonView>> editProfileButtonViewList;
    platform::runtime::Handle<EditProfileDataPanelView> editProfileDataPanelView;

private:
    void OnState(ProfilePanelState state);
    void ShowParts(bool description);

    const foundation::CultureDateFormat* thCultureInfo = nullptr;
    ProfilePanelPod* Pod = nullptr;
    EditProfileButtonPod* editProfileStatePod = nullptr;
};

} // namespace accounts
