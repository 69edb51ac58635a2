#pragma once

#include "accounts/record/UserBean.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <cstddef>
#include <memory>
#include <string>

namespace accounts {
class UserRepository;
}
namespace platform::runtime {
class Component;
}

namespace help {

// The personal-data form's logic: the checks of the telephone number and the citizen ID (both
// needed before help is asked for), the optional school name, and the write of the whole user
// record. The write keeps what the form does not show: the record's other fields come from the
// one read when the form opened, and the balance and the tutorials seen are never sent.
class FillDataPanelPod {
public:
    using BoolStream = platform::rx::Subject<bool>;

    // IsAllFieldValidated follows the checks for as long as owner lives.
    explicit FillDataPanelPod(platform::runtime::Component& owner);

    // A leading 0 and at least length (and at most ten) digits; an empty text is not one.
    void ValidatePhoneLength(const std::string& str, std::size_t length);
    // Thirteen digits whose last is the check digit of the first twelve.
    static bool IsValidCheckPersonID(const std::string& pid);
    // The school may be empty; otherwise plain text within its limit.
    void ValidateSchoolName(const std::string& str);
    // The two checks false, the school's true, IsAllFieldValidated false.
    void ResetDataValidate();

    // The record read with isFetch; it becomes userBean and gives the three values.
    platform::rx::Observable<std::shared_ptr<accounts::UserBean>> GetUserData(bool isFetch);
    // Writes the whole record ("-" for an empty citizen ID or school); the written record becomes
    // userBean. Fails with a plain error when no record has been read.
    platform::rx::Observable<std::shared_ptr<accounts::UserBean>> SendDataFill();

    BoolStream IsCitizenIDValidProperty;
    BoolStream IsPhoneNumberValidProperty;
    BoolStream IsSchoolNameValidProperty;
    platform::rx::ReactiveProperty<bool> IsAllFieldValidated{false};
    std::string citizenID;
    std::string PhoneNumber;
    std::string schoolName;

    accounts::UserRepository& userRepository;
    std::shared_ptr<accounts::UserBean> userBean;
};

} // namespace help
