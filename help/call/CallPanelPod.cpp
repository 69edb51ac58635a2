/*
 * Runs one countdown at a time and places the hotline calls. The countdown does not dial by
 * itself: CountDownTime returns a bean, and whoever listens to its OnComplete calls CallBruised or
 * CallMentalHealth.
 */
#include "help/call/CallPanelPod.h"

#include "foundation/providers/PodProvider.h"
#include "help/call/ContactManager.h"
#include "help/call/SOSContactRecord.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sosrecord/SOSType.h"
#include "platform/rx/FrameStreams.h"

#include <chrono>

namespace help {

namespace {
const std::string EMERGENCY_CALL(SOS_TYPE_NAMES.Of(SOSType::EmergencyCall));
}

CallPanelPod::CallPanelPod() : sosPanelPod(foundation::PodProvider::Instance().Get<SOSPanelPod>()) {}

CallPanelPod::~CallPanelPod() { StopCountDown(); }

std::shared_ptr<foundation::CountdownBean> CallPanelPod::CountDownTime(int StartTime, int EndTime) {
    StopCountDown();
    auto countdown = std::make_shared<foundation::CountdownBean>(StartTime);
    CallPanelPod* pod = this; // the timer ends with the pod
    cooldown = platform::rx::Interval(std::chrono::milliseconds(1000)).Subscribe([pod, countdown, EndTime](int64_t) {
        // Locals: stopping the timer below may release this callback and its captures.
        std::shared_ptr<foundation::CountdownBean> bean = countdown;
        const int end = EndTime;
        // From 5 to 0 the ticks give 4, 3, 2, 1 and 0, and the fifth also completes. If start and
        // end are equal, the first tick completes without changing the value.
        if (bean->CurrentTime.Value() != end) {
            bean->CurrentTime.SetValue(bean->CurrentTime.Value() - 1);
        }
        if (bean->CurrentTime.Value() <= end) {
            // Stopped before the signal, so a listener that starts a new countdown does not have
            // it stopped here.
            pod->StopCountDown();
            bean->OnComplete.OnNext(platform::rx::Unit{});
            bean->OnComplete.OnCompleted();
        }
    });
    return countdown;
}

void CallPanelPod::StopCountDown() {
    cooldown.Dispose();
    cooldown = platform::rx::Disposable();
}

void CallPanelPod::CallBruised() {
    ContactManager::CallAbuseHelp();
    // The result is dropped: the call has been placed by now and does not depend on the record.
    SendSOSCall(sosPanelPod.ChosenTopic(), EMERGENCY_CALL);
}

void CallPanelPod::CallMentalHealth() {
    ContactManager::CallMentalHealth();
    SendSOSCall(sosPanelPod.ChosenTopic(), EMERGENCY_CALL);
}

platform::rx::Observable<platform::rx::Unit> CallPanelPod::SendSOSCall(const SOSSelectTopicCellPod& sosPod,
                                                                         const std::string& sosType) {
    return SOSContactRecord::Send(sosPod, sosType);
}

} // namespace help
