/*
 * Switches the profile panel between its description part and its edit part and fills the
 * description texts. The state in ProfilePanelPod drives it: Profile starts a backend read of the
 * user record behind the loading overlay and closes any field edit, while ProfileEdit only scrolls
 * and swaps the parts, leaving the data to EditProfileDataPanelView.
 */
#include "accounts/profile/ProfilePanelView.h"

#include "accounts/profile/EditProfileButtonPod.h"
#include "accounts/profile/EditProfileButtonView.h"
#include "accounts/profile/EditProfileDataPanelView.h"
#include "accounts/profile/ProfilePanelPod.h"
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace accounts {

namespace {

void SetText(const platform::runtime::Handle<platform::ui::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string OrMark(const std::string& stored) { return stored.empty() ? ProfilePanelView::EMPTY_MARK : stored; }

void ScrollToTop(const platform::runtime::Handle<platform::ui::ScrollView>& scroll) {
    if (scroll) {
        scroll->SetVerticalNormalizedPosition(1);
    }
}

} // namespace

void ProfilePanelView::Init() {
    thCultureInfo = &foundation::CultureDateFormat::ThaiCulture();
    Pod = &foundation::PodProvider::Instance().Get<ProfilePanelPod>();
    editProfileStatePod = &foundation::PodProvider::Instance().Get<EditProfileButtonPod>();
    // The buttons and the editor are set up before the subscription below, so they are ready for
    // the first state the panel handles.
    for (const auto& button : editProfileButtonViewList) {
        if (button) {
            button->Init();
        }
    }
    if (editProfileDataPanelView) {
        editProfileDataPanelView->Init();
    }
    Pod->CurrentProfilePanelState.AsObservable().Subscribe([this](ProfilePanelState state) { OnState(state); }).AddTo(*this);
}

void ProfilePanelView::OnState(ProfilePanelState state) {
    switch (state) {
    // Also puts the description part back, so the panel does not stay on the edit part after
    // closing from it.
    case ProfilePanelState::Close: ShowParts(true); break;
    case ProfilePanelState::Profile:
        OnOpenDescriptionPanel();
        ShowParts(true);
        editProfileStatePod->ChangeEditState(EditProfileState::close);
        break;
    case ProfilePanelState::ProfileEdit:
        OnOpenEditPanel();
        ShowParts(false);
        break;
    }
}

void ProfilePanelView::ShowParts(bool description) {
    if (descriptionPart) {
        descriptionPart->SetActive(description);
    }
    if (editPart) {
        editPart->SetActive(!description);
    }
}

void ProfilePanelView::OnOpenDescriptionPanel() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    // The retry may run after the view is gone, so the error path holds a Handle; the success path
    // uses this and relies on the AddTo below.
    platform::runtime::Handle<ProfilePanelView> self(this);
    Pod->GetUserData(true)
        .Subscribe(
            [this](const std::shared_ptr<UserBean>& user) {
                foundation::APILoading::Instance().HideAPILoading(false);
                if (user) {
                    SetTextData(*user);
                }
                ScrollToTop(descriptionScroll);
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->OnOpenDescriptionPanel();
                });
            })
        .AddTo(*this);
}

void ProfilePanelView::OnOpenEditPanel() { ScrollToTop(editScroll); }

std::string ProfilePanelView::BirthdayText(foundation::DateTime birthday) {
    // The year without leading zeros, so that the minimum date reads "1/1/544".
    const foundation::CultureDateFormat& thai = foundation::CultureDateFormat::ThaiCulture();
    // The time of day is dropped first, since year_month_day is built from whole days.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(birthday)};
    const std::string text = thai.Format(birthday, "d/M/") + std::to_string(int(date.year()) + thai.YearOffset());
    // 5 March 2000 gives "5/3/" and 2000 + 543, so "5/3/2543" is returned. The minimum date stands
    // for no birthday: 1 January of year 1 gives 1 + 543 = 544 and becomes the mark, which the
    // editor in turn shows as a blank input.
    return text == "1/1/1" || text == "1/1/544" ? EMPTY_MARK : text;
}

void ProfilePanelView::SetTextData(const UserBean& user) {
    SetText(firstNameText, user.firstName);
    SetText(lastNameText, user.lastName);
    SetText(nickNameText, user.nickName);
    SetText(birthdayDateText, BirthdayText(user.birthday));
    SetText(emailText, user.email);
    // A value stored as "-" passes through OrMark unchanged, so an empty value and a marked one
    // look the same here.
    SetText(telNumberText, OrMark(user.phoneNumber));
    SetText(citizenIDText, OrMark(user.citizenID));
    SetText(addressText, OrMark(user.address));
    SetText(schoolText, OrMark(user.schoolName));
}

} // namespace accounts
