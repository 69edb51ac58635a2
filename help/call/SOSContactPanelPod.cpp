/*
 * Opens a messenger page and then files a pending request under the type that tells the two
 * contacts apart. The topic is read from the shared SOSPanelPod at the moment of the tap. The
 * stream from SendSOSMessage is dropped by both callers, so a failed record does not hold up or
 * undo the opened page.
 */
#include "help/call/SOSContactPanelPod.h"

#include "foundation/providers/PodProvider.h"
#include "help/call/ContactManager.h"
#include "help/call/SOSContactRecord.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sosrecord/SOSType.h"

namespace help {

SOSContactPanelPod::SOSContactPanelPod() : sosPanelPod(foundation::PodProvider::Instance().Get<SOSPanelPod>()) {}

void SOSContactPanelPod::CallFacebookLinkout1() {
    ContactManager::CallFacebookContactLinkOut1();
    SendSOSMessage(sosPanelPod.ChosenTopic(), std::string(SOS_TYPE_NAMES.Of(SOSType::Psychologist)));
}

void SOSContactPanelPod::CallFacebookLinkOut2() {
    ContactManager::CallFacebokContactLinkOut2();
    SendSOSMessage(sosPanelPod.ChosenTopic(), std::string(SOS_TYPE_NAMES.Of(SOSType::LoveCare)));
}

platform::rx::Observable<platform::rx::Unit> SOSContactPanelPod::SendSOSMessage(const SOSSelectTopicCellPod& sosPod,
                                                                                const std::string& sosType) {
    return SOSContactRecord::Send(sosPod, sosType);
}

} // namespace help
