#pragma once

#include "home/robot/RobotAnimationType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::skeleton {
class SkeletonFigure;
}

namespace home {

class RobotSkeletonPod;

// Picks the figure of the user's gender and plays its animations on track 0. Each completed
// cycle of the current figure's animation runs onComplete, when one is set; it is not cleared
// when it runs, so a looping animation runs it at every cycle.
class RobotSkeletonView : public platform::runtime::Component {
public:
    RobotSkeletonView();
    ~RobotSkeletonView() override;

    // The scene's two figures; both are deactivated until the first gender arrives.
    void SetFigures(platform::skeleton::SkeletonFigure& male, platform::skeleton::SkeletonFigure& female);

    // Makes its pod and follows its gender.
    void Init();
    void Play(RobotAnimationType animType, bool isLoop);
    // Sets the animation now; onComplete becomes OnAnimComplete on the next frame (none clears
    // an earlier action).
    void PlayAnimation(const std::string& animationName, bool isLoop, std::function<void()> OnAnimComplete);
    // On subscription waits a frame, then plays; emits once and completes at the first completed cycle.
    platform::rx::Observable<platform::rx::Unit> PlayAnimationAsync(RobotAnimationType animType, bool isLoop);
    // The current figure; nullptr before the first gender.
    platform::skeleton::SkeletonFigure* SkeletonObject() const { return currentFigure.Get(); }
    // Opaque white tint; white with alpha 0.
    void Show();
    void Hide();
    // Mirrors the current figure (local scale -1, 1) or not (1, 1).
    void Flip(bool flip);

    RobotSkeletonPod* GetPod() const { return Pod.get(); }
    platform::skeleton::SkeletonFigure* MaleFigure() const { return maleFigure.Get(); }
    platform::skeleton::SkeletonFigure* FemaleFigure() const { return femaleFigure.Get(); }

    std::function<void()> onComplete;

private:
    void ChangeGender(bool female);

    std::unique_ptr<RobotSkeletonPod> Pod;
    platform::runtime::Handle<platform::skeleton::SkeletonFigure> maleFigure;
    platform::runtime::Handle<platform::skeleton::SkeletonFigure> femaleFigure;
    platform::runtime::Handle<platform::skeleton::SkeletonFigure> currentFigure;
    platform::rx::SerialDisposable completionListener;
    platform::rx::SerialDisposable pendingOnComplete;
};

} // namespace home
