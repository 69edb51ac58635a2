#pragma once

#include "help/sostopics/SOSSelectTopicCellPod.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <string>

namespace help {

class SOSPanelPod;

// The messenger contacts: each opens its page at once and then records the request for the
// chosen topic, as "Psychologist" (the mental-health hotline's page) or "LoveCare" (the
// counselling service's).
class SOSContactPanelPod {
public:
    SOSContactPanelPod();

    void CallFacebookLinkout1();
    void CallFacebookLinkOut2();
    // Starts storing the request; nobody has to subscribe.
    platform::rx::Observable<platform::rx::Unit> SendSOSMessage(const SOSSelectTopicCellPod& sosPod,
                                                              const std::string& sosType);

    SOSPanelPod& sosPanelPod;
};

} // namespace help
