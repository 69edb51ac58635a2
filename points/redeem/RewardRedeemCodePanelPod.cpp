#include "points/redeem/RewardRedeemCodePanelPod.h"

#include "platform/rx/FrameStreams.h"
#include "platform/rx/Unit.h"

#include <chrono>

namespace points {

std::shared_ptr<foundation::CountdownBean> RewardRedeemCodePanelPod::CountDownTime(int StartTime, int EndTime) {
    StopCountDown();
    auto countdown = std::make_shared<foundation::CountdownBean>(StartTime);
    // A ticking timer is always the one held in cooldown: starting another stops it first.
    RewardRedeemCodePanelPod* pod = this; // provider-made: lives for the run
    cooldown = platform::rx::Interval(std::chrono::milliseconds(1000)).Subscribe([pod, countdown, EndTime](int64_t) {
        // Locals: stopping the timer below may release this callback and its captures.
        std::shared_ptr<foundation::CountdownBean> bean = countdown;
        const int end = EndTime;
        if (bean->CurrentTime.Value() != end) {
            bean->CurrentTime.SetValue(bean->CurrentTime.Value() - 1);
        }
        if (bean->CurrentTime.Value() <= end) {
            pod->StopCountDown();
            bean->OnComplete.OnNext(platform::rx::Unit{});
            bean->OnComplete.OnCompleted();
        }
    });
    return countdown;
}

void RewardRedeemCodePanelPod::StopCountDown() {
    cooldown.Dispose();
    cooldown = platform::rx::Disposable();
}

} // namespace points
