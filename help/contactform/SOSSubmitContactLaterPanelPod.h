#pragma once

#include "accounts/record/UserBean.h"
#include "help/sostopics/SOSSelectTopicCellPod.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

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

class SOSRepository;

// The contact-me-later form's logic: the checks of its fields, the profile it starts from, and
// the request it stores. The message and the province are required, the telephone number is a
// Thai number, the address optional; every text is plain text within its limit in characters.
class SOSSubmitContactLaterPanelPod {
public:
    using BoolStream = platform::rx::Subject<bool>;

    static constexpr std::size_t DETAIL_LIMIT = 1000;

    // IsAllFieldValidated follows the checks for as long as owner lives.
    explicit SOSSubmitContactLaterPanelPod(platform::runtime::Component& owner);

    // subject receives whether str is a non-empty plain text of at most limit characters.
    static void ValidateInput(const BoolStream& subject, const std::string& str, std::size_t limit);
    // A leading 0 and at least length (and at most ten) digits; an empty text is not one.
    void ValidatePhoneLength(const std::string& str, std::size_t length);
    // The address may be empty.
    void ValidateAddress(const std::string& str);
    // Every check receives false.
    void ResetDataValidate();

    // The profile, read with fetch; it becomes userBean and gives Address and PhoneNumber.
    platform::rx::Observable<std::shared_ptr<accounts::UserBean>> GetUserData(bool isFetch);
    // A "LeaveMessage" request of the form's values for the topic, with its notice.
    platform::rx::Observable<platform::rx::Unit> SendSOSSubmit(const SOSSelectTopicCellPod& sosPod);

    BoolStream IsDetailValidProperty;
    BoolStream IsPhoneNumberValidProperty;
    BoolStream IsProvinceValidProperty;
    BoolStream IsAddressValidProperty;
    platform::rx::ReactiveProperty<bool> IsAllFieldValidated{false};
    std::string Detail;
    std::string PhoneNumber;
    std::string Province;
    std::string Address;

    accounts::UserRepository& userRepository;
    SOSRepository& sosRepository;
    // The profile read at the form's last reset.
    std::shared_ptr<accounts::UserBean> userBean;
};

} // namespace help
