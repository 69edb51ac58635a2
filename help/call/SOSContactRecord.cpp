/*
 * Turns a topic and the current user into a pending SOSBean and passes it to the repository. Build
 * works from its arguments and the clock, while Send fetches the user and the repository.
 */
#include "help/call/SOSContactRecord.h"

#include "accounts/record/UserBean.h"
#include "accounts/record/UserPod.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "help/sosrecord/SOSRepository.h"

namespace help {

SOSBean SOSContactRecord::Build(const SOSSelectTopicCellPod& topic, const accounts::UserBean* user,
                                const std::string& sosType) {
    // An empty person takes the place of a null user, so the request is still recorded. Its name
    // is then a single space, from the joining of two empty names.
    const accounts::UserBean none;
    const accounts::UserBean& person = user ? *user : none;
    return SOSBean(topic.ID, foundation::DeviceClock::Now(), topic.HeaderText, person.firstName + " " + person.lastName,
                   person.nickName, person.email, person.phoneNumber, "", "", "", sosType, SOSBean::STATUS_PENDING);
}

platform::rx::Observable<platform::rx::Unit> SOSContactRecord::Send(const SOSSelectTopicCellPod& topic,
                                                                    const std::string& sosType) {
    auto user = foundation::PodProvider::Instance().Get<accounts::UserPod>().GetUserBean();
    return foundation::RepositoryProvider::Instance().Get<SOSRepository>().SendSOS(Build(topic, user.get(), sosType));
}

} // namespace help
