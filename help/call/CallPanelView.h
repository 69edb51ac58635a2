#pragma once

#include "help/call/CallPanelPod.h"
#include "help/call/SOSContactPanelPod.h"
#include "help/sos/SOSPanelState.h"
#include "help/sosrecord/SOSType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"

#include <memory>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Text;
}

namespace help {

class SOSPanelPod;

// The call panel of the SOS section. In EmergencyCall the call button starts a five-second
// countdown to the social-help line; entering SelectMethodCall starts one to the mental-health
// line by itself, which returns to the choice of method after the call. At 0 the line is dialled,
// the request recorded and "sos" logged. A countdown, and the short wait after a call, end when
// cancelled, when the section leaves the call's state (the back key, another section, Close) or
// when the panel goes with its scene: nothing is dialled after that.
class CallPanelView : public platform::runtime::Component {
public:
    static constexpr int COUNTDOWN_START = 5;
    static constexpr int COUNTDOWN_END = 0;
    static constexpr int AFTER_CALL_MILLIS = 200;

    // Called by the section's root when it is initialised.
    void Init();
    void SetActiveCallCountDown(bool status);
    void StartCallBruisedCountDown();
    void StartCallMentalHealthCountDown();
    void SentAnalyticEvent(SOSType sosType);

    // Scene settings.
    platform::runtime::Handle<platform::ui::Button> callButton;
    platform::runtime::Handle<platform::ui::Button> chatButton;
    platform::runtime::Handle<platform::ui::Button> cancelEmergencyButton;
    platform::runtime::Handle<platform::ui::Button> cancelSelectMethodButton;
    platform::runtime::Handle<platform::ui::Button> backButton;
    platform::runtime::Handle<platform::ui::Button> closeButton;
    platform::runtime::Handle<platform::ui::Text> CountDownText;
    platform::runtime::Handle<platform::runtime::SceneObject> callingObject;
    platform::runtime::Handle<platform::runtime::SceneObject> beforeCallObject;
    platform::runtime::Handle<platform::ui::Text> header;
    platform::runtime::Handle<platform::ui::Text> subtitle;
    // Which line the countdown is about to dial, with its number.
    platform::runtime::Handle<platform::ui::Text> callingText;

    SOSPanelPod* sosPanelPod = nullptr;
    std::unique_ptr<CallPanelPod> callPanelPod;
    std::unique_ptr<SOSContactPanelPod> contactPod;

protected:
    void OnDestroy() override;

private:
    void OnState(SOSPanelState state);
    // The countdown and what follows it, for the line dial dials.
    void StartCountDown(bool emergency);
    void StopCountDown();

    platform::rx::CompositeDisposable countdownWatch;
    platform::rx::SerialDisposable afterCall;
};

} // namespace help
