/*
 * Joins the robot's parts on screen: it follows RobotPod to show or hide the view, passes
 * animations to the skeleton view and turns taps into a points request. Init must come before the
 * rest, as it fetches the pods, initialises the children and attaches the tap listener. An
 * animation call is first recorded in RobotPod and then played. Subscriptions are tied to the
 * component's life.
 */
#include "home/robot/RobotView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "home/bubble/ButtonTextBubbleView.h"
#include "home/bubble/TextBubbleView.h"
#include "home/robot/ClickBonus.h"
#include "home/robot/RobotPod.h"
#include "home/robot/RobotSkeletonView.h"
#include "platform/rx/Factories.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"

namespace home {

namespace rx = platform::rx;

// Hides the robot at the first enabling only; a later disable and enable leaves the view as the
// panel state last put it.
void RobotView::OnEnable() {
    if (!enabledOnce) {
        enabledOnce = true;
        if (robotAnimatedView) {
            robotAnimatedView->Hide(true);
        }
    }
}

// Runs once per view: a second call would subscribe again and add a second tap listener, so one
// tap would count twice.
void RobotView::Init() {
    robotPod = &foundation::PodProvider::Instance().Get<RobotPod>();
    recievedPointPod = &foundation::PodProvider::Instance().Get<points::RecievedPointPod>();
    clickBonus = ClickBonus::Read();
    if (textBubbleView) {
        textBubbleView->Init();
    }
    if (buttonTextBubbleView) {
        buttonTextBubbleView->Init();
    }
    if (skeletonView) {
        skeletonView->Init();
    }
    // Read after the children's Init, because the skeleton view makes its pod there; read earlier,
    // GetPod() would give nullptr.
    textBubblePod = textBubbleView ? textBubbleView->Pod : nullptr;
    skeletonPod = skeletonView ? skeletonView->GetPod() : nullptr;
    // The state held now is the scene's own: only a later change shows or hides the robot.
    robotPod->RobotCurrentPanelState.AsObservable()
        .Skip(1)
        .Subscribe([this](RobotPanelState state) {
            if (!robotAnimatedView) {
                return;
            }
            if (state == RobotPanelState::Open) {
                robotAnimatedView->Show();
            } else {
                robotAnimatedView->Hide();
            }
        })
        .AddTo(*this);
    if (bonusButton) {
        bonusButton->AddListener([this] { CountTap(); });
    }
}

void RobotView::CountTap() {
    // With clickBonus at 4999 this tap makes it 5000 and asks for the award; the next tap makes it
    // 5001 and only counts.
    if (ClickBonus::CountTap(clickBonus)) {
        GetPoint();
    }
}

void RobotView::PlayAnimation(RobotAnimationType animType, bool isLoop) {
    if (robotPod) {
        robotPod->SetRobotAnimationState(animType);
    }
    if (skeletonView) {
        skeletonView->Play(animType, isLoop);
    }
}

rx::Observable<rx::Unit> RobotView::PlayAnimationAsync(RobotAnimationType animType, bool isLoop) {
    platform::runtime::Handle<RobotView> self(this);
    // Deferred, so the pod records animType when somebody subscribes, not when the stream is made.
    // If the view or its skeleton is gone by then, the stream completes without emitting, and a
    // caller waiting for completion can go on.
    return rx::Defer<rx::Unit>([self, animType, isLoop] {
        if (!self || !self->skeletonView) {
            return rx::Empty<rx::Unit>();
        }
        if (self->robotPod) {
            self->robotPod->SetRobotAnimationState(animType);
        }
        return self->skeletonView->PlayAnimationAsync(animType, isLoop).First();
    });
}

// Both outcomes take the loading overlay down before anything else appears. A retry calls this
// method again, which raises the overlay anew but leaves the tap count alone.
void RobotView::GetPoint() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    recievedPointPod->RecievedPoint(points::RewardPointType::ClickBot, "")
        .Subscribe(
            [](int32_t points) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // An answer of 0 points opens no panel.
                if (points != 0) {
                    points::RecievedPointPanel::Instance().ShowRecievedPointPanel(points).Subscribe();
                }
            },
            [this](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // The retry may be chosen long after this handler returns, so it holds a handle
                // that tests false once the view is gone instead of a bare this.
                platform::runtime::Handle<RobotView> self(this);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) {
                        self->GetPoint();
                    }
                });
            })
        .AddTo(*this);
}

} // namespace home
