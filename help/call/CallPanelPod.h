#pragma once

#include "foundation/dates/CountdownBean.h"
#include "help/sostopics/SOSSelectTopicCellPod.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace help {

class SOSPanelPod;

// The call panel's logic: the countdown before a hotline is dialled, and the two hotline calls,
// each dialled at once and then recorded as an "EmergencyCall" request for the chosen topic.
class CallPanelPod {
public:
    CallPanelPod();
    // A countdown still running stops with its pod, without its signal.
    ~CallPanelPod();
    CallPanelPod(const CallPanelPod&) = delete;
    CallPanelPod& operator=(const CallPanelPod&) = delete;

    // CurrentTime holds StartTime at once and falls by one a second on the main thread; when it
    // reaches EndTime, OnComplete carries one signal and ends, and the ticking stops. Starting a
    // countdown stops the one before it without its signal.
    std::shared_ptr<foundation::CountdownBean> CountDownTime(int StartTime, int EndTime);
    // Stops the running countdown, if any: its OnComplete never fires.
    void StopCountDown();
    bool IsCountingDown() const { return !cooldown.IsDisposed(); }

    void CallBruised();
    void CallMentalHealth();
    // Starts storing the request; nobody has to subscribe.
    platform::rx::Observable<platform::rx::Unit> SendSOSCall(const SOSSelectTopicCellPod& sosPod, const std::string& sosType);

    SOSPanelPod& sosPanelPod;

private:
    platform::rx::Disposable cooldown;
};

} // namespace help
