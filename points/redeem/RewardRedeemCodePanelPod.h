#pragma once

#include "foundation/dates/CountdownBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

#include <memory>
#include <string>

namespace points {

// Hands a redeem code from the detail panel to the code panel and runs the code's countdown.
class RewardRedeemCodePanelPod : public foundation::PodProviderComponent {
public:
    void Ping() override {}

    // Only the views subscribed at this moment receive the code.
    void SetRedeemCode(const std::string& redeemCode) { redeemCodeSubject.OnNext(redeemCode); }

    // A countdown from StartTime to EndTime, one step a second on the main thread (the first a
    // second after the start). At EndTime OnComplete carries one signal and ends, and the
    // ticking stops. Starting a countdown stops the one before it without its signal, so an old
    // countdown never ends later.
    std::shared_ptr<foundation::CountdownBean> CountDownTime(int StartTime, int EndTime);
    // Stops the running countdown, if any, without its signal.
    void StopCountDown();
    bool IsCountingDown() const { return !cooldown.IsDisposed(); }

    platform::rx::Subject<std::string> redeemCodeSubject;

private:
    platform::rx::Disposable cooldown;
};

} // namespace points
