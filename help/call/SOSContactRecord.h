#pragma once

#include "help/sosrecord/SOSBean.h"
#include "help/sostopics/SOSSelectTopicCellPod.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <string>

namespace accounts {
class UserBean;
}

namespace help {

// The record of a hotline call or a messenger contact: the topic, now, the person of the user
// record held at the moment of the request (so a number just given at the personal-data form is
// the one called back), empty province, address and detail, "Pending".
class SOSContactRecord {
public:
    static SOSBean Build(const SOSSelectTopicCellPod& topic, const accounts::UserBean* user, const std::string& sosType);
    // Builds the record from the user record UserPod holds and starts storing it. The callers do
    // not wait: a failure is logged by the service where the add completes, and no notice is
    // asked for unless the stream is subscribed.
    static platform::rx::Observable<platform::rx::Unit> Send(const SOSSelectTopicCellPod& topic, const std::string& sosType);
};

} // namespace help
