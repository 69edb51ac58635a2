/*
 * Switches between two skeleton figures and forwards animation calls to the one in use. A gender
 * sent through the pod selects currentFigure and moves the completion listener to it; until then
 * the play, tint and flip calls change no figure. A finished cycle on track 0 runs onComplete,
 * which PlayAnimation replaces one frame after it sets the animation. PlayAnimationAsync turns
 * that action into a stream.
 */
#include "home/robot/RobotSkeletonView.h"

#include "home/robot/RobotSkeletonPod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"
#include "platform/skeleton/SkeletonFigure.h"

namespace home {

namespace rx = platform::rx;

// Defined here, where RobotSkeletonPod is a complete type, because the unique_ptr member cannot
// delete a type that is only declared.
RobotSkeletonView::RobotSkeletonView() = default;
RobotSkeletonView::~RobotSkeletonView() = default;

void RobotSkeletonView::SetFigures(platform::skeleton::SkeletonFigure& male, platform::skeleton::SkeletonFigure& female) {
    maleFigure = &male;
    femaleFigure = &female;
    male.GetSceneObject().SetActive(false);
    female.GetSceneObject().SetActive(false);
}

void RobotSkeletonView::Init() {
    Pod = std::make_unique<RobotSkeletonPod>();
    Pod->RobotCurrenGender.Subscribe([this](foundation::BotGender gender) { ChangeGender(gender == foundation::BotGender::Female); })
        .AddTo(*this);
    // Ties both serial slots to this component, so whatever they hold at its end is disposed with
    // it.
    completionListener.AsDisposable().AddTo(*this);
    pendingOnComplete.AsDisposable().AddTo(*this);
}

// onComplete itself is kept over the switch, so completions of the new figure run the action set
// earlier. The animation is not carried over: the new figure gets one at the next PlayAnimation.
void RobotSkeletonView::ChangeGender(bool female) {
    // The old figure's completions stop reaching onComplete.
    completionListener.Set(rx::Disposable());
    currentFigure = female ? femaleFigure : maleFigure;
    if (maleFigure) {
        maleFigure->GetSceneObject().SetActive(!female);
    }
    if (femaleFigure) {
        femaleFigure->GetSceneObject().SetActive(female);
    }
    if (currentFigure) {
        completionListener.Set(currentFigure->Completed().Subscribe([this](const platform::skeleton::TrackCompletion& done) {
            if (done.track == 0 && onComplete) {
                // A copy: the action may replace onComplete while it runs.
                std::function<void()> action = onComplete;
                action();
            }
        }));
    }
}

void RobotSkeletonView::Play(RobotAnimationType animType, bool isLoop) { PlayAnimation(ToString(animType), isLoop, {}); }

void RobotSkeletonView::PlayAnimation(const std::string& animationName, bool isLoop, std::function<void()> OnAnimComplete) {
    if (currentFigure) {
        currentFigure->SetAnimation(0, animationName, isLoop);
    }
    // The serial slot drops a wait still pending, so of two calls in one frame only the later
    // action is installed. Until the next frame the earlier onComplete stays in force.
    pendingOnComplete.Set(rx::NextFrame().Subscribe(
        [this, action = std::move(OnAnimComplete)](rx::Unit) { onComplete = action; }));
}

// Nothing happens until a subscription. Subscribed in frame 0, the animation is set in frame 1 and
// its action installed in frame 2. Disposing before frame 1 cancels the play. Another play call
// before the cycle ends replaces the action, and this stream then emits nothing.
rx::Observable<rx::Unit> RobotSkeletonView::PlayAnimationAsync(RobotAnimationType animType, bool isLoop) {
    platform::runtime::Handle<RobotSkeletonView> self(this);
    return rx::Create<rx::Unit>([self, animType, isLoop](const rx::Observer<rx::Unit>& observer) {
        return rx::NextFrame().Subscribe([self, animType, isLoop, observer](rx::Unit) {
            if (!self) {
                return;
            }
            // A completed stream ignores the later cycles of a looping animation.
            self->PlayAnimation(ToString(animType), isLoop, [observer] {
                observer.OnNext(rx::Unit{});
                observer.OnCompleted();
            });
        });
    });
}

void RobotSkeletonView::Show() {
    if (currentFigure) {
        currentFigure->SetColor({1, 1, 1, 1});
    }
}

// Only the tint changes: the figure stays active and its completions still reach onComplete.
void RobotSkeletonView::Hide() {
    if (currentFigure) {
        currentFigure->SetColor({1, 1, 1, 0});
    }
}

void RobotSkeletonView::Flip(bool flip) {
    if (currentFigure) {
        currentFigure->GetSceneObject().SetLocalScale({flip ? -1.0f : 1.0f, 1});
    }
}

} // namespace home
