/*
 * Holds the form's values and their checks, and joins the checks into one flag that opens the
 * submit button. The view writes the values and calls a Validate method as the person types;
 * SendSOSSubmit later sends whatever values are held, without checking them again. GetUserData has
 * to have delivered a profile for the request to carry the person's name and email.
 */
#include "help/contactform/SOSSubmitContactLaterPanelPod.h"

#include "accounts/record/UserRepository.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/text/TextValidate.h"
#include "help/sosrecord/SOSBean.h"
#include "help/sosrecord/SOSRepository.h"
#include "help/sosrecord/SOSType.h"
#include "platform/runtime/Component.h"
#include "platform/rx/Combinators.h"

#include <algorithm>
#include <vector>

namespace help {

using foundation::FieldLimits;
using foundation::TextValidate;
namespace rx = platform::rx;

SOSSubmitContactLaterPanelPod::SOSSubmitContactLaterPanelPod(platform::runtime::Component& owner)
    : userRepository(foundation::RepositoryProvider::Instance().Get<accounts::UserRepository>()),
      sosRepository(foundation::RepositoryProvider::Instance().Get<SOSRepository>()) {
    // CombineLatest gives nothing until all four checks have sent a value, so the flag keeps its
    // initial false until then. Afterwards one failing check is enough: true, false, true, true
    // gives false. The address's first check follows this subscription because a Subject does not
    // repeat earlier values to a late subscriber.
    rx::CombineLatest(std::vector<rx::Observable<bool>>{
                          IsDetailValidProperty.AsObservable(), IsPhoneNumberValidProperty.AsObservable(),
                          IsProvinceValidProperty.AsObservable(), IsAddressValidProperty.AsObservable()})
        .Subscribe([this](const std::vector<bool>& checks) {
            IsAllFieldValidated.SetValue(std::all_of(checks.begin(), checks.end(), [](bool valid) { return valid; }));
        })
        .AddTo(owner);
    // The address is optional: an empty one stands until the form says otherwise.
    ValidateAddress(Address);
}

void SOSSubmitContactLaterPanelPod::ValidateInput(const BoolStream& subject, const std::string& str, std::size_t limit) {
    subject.OnNext(!str.empty() && TextValidate::IsPlainText(str, limit));
}

// The minimum is compared with the size in bytes, which equals the digit count for a text that
// passes IsPhoneNumber.
void SOSSubmitContactLaterPanelPod::ValidatePhoneLength(const std::string& str, std::size_t length) {
    IsPhoneNumberValidProperty.OnNext(str.size() >= length && TextValidate::IsPhoneNumber(str));
}

void SOSSubmitContactLaterPanelPod::ValidateAddress(const std::string& str) {
    IsAddressValidProperty.OnNext(TextValidate::IsPlainText(str, FieldLimits::ADDRESS));
}

// The address's check keeps its last value, so a caller that replaces the address follows up with
// ValidateAddress.
void SOSSubmitContactLaterPanelPod::ResetDataValidate() {
    IsDetailValidProperty.OnNext(false);
    IsPhoneNumberValidProperty.OnNext(false);
    IsProvinceValidProperty.OnNext(false);
}

// The values are taken over as the stream delivers, before the subscriber's own handler runs. A
// null profile replaces userBean but leaves Address and PhoneNumber as they were.
rx::Observable<std::shared_ptr<accounts::UserBean>> SOSSubmitContactLaterPanelPod::GetUserData(bool isFetch) {
    return userRepository.GetUserData(isFetch).Do([this](const std::shared_ptr<accounts::UserBean>& read) {
        userBean = read;
        if (read) {
            Address = read->address;
            PhoneNumber = read->phoneNumber;
        }
    });
}

// Name, nickname and email come from the profile, but the number and address come from the form,
// so the person's edits win over the stored ones. Without a profile the name is a single space.
rx::Observable<rx::Unit> SOSSubmitContactLaterPanelPod::SendSOSSubmit(const SOSSelectTopicCellPod& sosPod) {
    const accounts::UserBean none;
    const accounts::UserBean& person = userBean ? *userBean : none;
    return sosRepository.SendSOS(SOSBean(sosPod.ID, foundation::DeviceClock::Now(), sosPod.HeaderText,
                                         person.firstName + " " + person.lastName, person.nickName, person.email,
                                         PhoneNumber, Province, Address, Detail,
                                         std::string(SOS_TYPE_NAMES.Of(SOSType::LeaveMessage)), SOSBean::STATUS_PENDING));
}

} // namespace help
