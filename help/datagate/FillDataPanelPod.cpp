/*
 * Keeps the form's three values with their checks and turns them into a write of the user record.
 * Each check pushes into its own stream, and the constructor folds the latest of the three into
 * IsAllFieldValidated. GetUserData has to deliver a record before SendDataFill can succeed,
 * because the fields the form does not show are copied from userBean.
 */
#include "help/datagate/FillDataPanelPod.h"

#include "accounts/profile/EditProfileDataPanelPod.h"
#include "accounts/record/UserRepository.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/text/TextValidate.h"
#include "platform/runtime/Component.h"
#include "platform/rx/Combinators.h"
#include "platform/rx/Factories.h"

#include <algorithm>
#include <vector>

namespace help {

using foundation::TextValidate;
namespace rx = platform::rx;

FillDataPanelPod::FillDataPanelPod(platform::runtime::Component& owner)
    : userRepository(foundation::RepositoryProvider::Instance().Get<accounts::UserRepository>()) {
    // CombineLatest stays silent until each of the three streams has given a value, and a Subject
    // does not replay earlier ones, so this subscription has to stand before the first OnNext
    // below. Checks of true, true, false give false; a later true from the third gives true.
    rx::CombineLatest(std::vector<rx::Observable<bool>>{IsCitizenIDValidProperty.AsObservable(),
                                                        IsPhoneNumberValidProperty.AsObservable(),
                                                        IsSchoolNameValidProperty.AsObservable()})
        .Subscribe([this](const std::vector<bool>& checks) {
            IsAllFieldValidated.SetValue(std::all_of(checks.begin(), checks.end(), [](bool valid) { return valid; }));
        })
        .AddTo(owner);
    // The school is optional: an empty one stands until the form says otherwise.
    IsSchoolNameValidProperty.OnNext(true);
}

void FillDataPanelPod::ValidatePhoneLength(const std::string& str, std::size_t length) {
    IsPhoneNumberValidProperty.OnNext(str.size() >= length && TextValidate::IsPhoneNumber(str));
}

bool FillDataPanelPod::IsValidCheckPersonID(const std::string& pid) {
    return accounts::EditProfileDataPanelPod::IsValidCheckPersonID(pid);
}

void FillDataPanelPod::ValidateSchoolName(const std::string& str) {
    IsSchoolNameValidProperty.OnNext(TextValidate::IsPlainText(str, foundation::FieldLimits::SCHOOL_NAME));
}

void FillDataPanelPod::ResetDataValidate() {
    IsCitizenIDValidProperty.OnNext(false);
    IsPhoneNumberValidProperty.OnNext(false);
    IsSchoolNameValidProperty.OnNext(true);
    IsAllFieldValidated.SetValue(false);
}

rx::Observable<std::shared_ptr<accounts::UserBean>> FillDataPanelPod::GetUserData(bool isFetch) {
    // Do runs ahead of the subscriber's own callback, so the form finds userBean and the values
    // already set. A null record replaces userBean but leaves the three values as they were.
    return userRepository.GetUserData(isFetch).Do([this](const std::shared_ptr<accounts::UserBean>& read) {
        userBean = read;
        if (read) {
            citizenID = read->citizenID;
            PhoneNumber = read->phoneNumber;
            schoolName = read->schoolName;
        }
    });
}

rx::Observable<std::shared_ptr<accounts::UserBean>> FillDataPanelPod::SendDataFill() {
    // Defer puts the body off until someone subscribes, so the write takes the values as they
    // stand then, and a retry builds a new record from the current ones.
    return rx::Defer<std::shared_ptr<accounts::UserBean>>([this]() -> rx::Observable<std::shared_ptr<accounts::UserBean>> {
        if (!userBean) {
            return rx::Throw<std::shared_ptr<accounts::UserBean>>(
                foundation::BackendErrorExtension::PlainError("The user record has not been read"));
        }
        const std::string writtenCitizenID = citizenID.empty() ? "-" : citizenID;
        const std::string writtenSchool = schoolName.empty() ? "-" : schoolName;
        const accounts::UserBean& held = *userBean;
        // A new bean is built instead of changing the held one, so a failed write leaves userBean
        // as it was.
        auto written = std::make_shared<accounts::UserBean>(held.email, held.nickName, held.firstName, held.lastName,
                                                            held.birthday, writtenCitizenID, PhoneNumber, held.address,
                                                            writtenSchool, held.botGender, held.point);
        written->saveTutorial = held.saveTutorial;
        return userRepository.EditUserData(written).Do(
            [this](const std::shared_ptr<accounts::UserBean>& result) { userBean = result; });
    });
}

} // namespace help
