/*
 * Runs one opening of the popup, from filling in the text to the final notice.
 * ShowRecievedPointPanel stores the closing work in finishOpening and plays the animation; when
 * that completes, a countdown hides the popup unless the confirm button does so first. Both ways
 * lead to Finish, which serves the caller's callback and stream.
 */
#include "points/popup/RecievedPointPanelView.h"

#include "foundation/localisation/LocalizeManager.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "points/popup/RecievedPointAnimationView.h"
#include "points/rewards/RewardTextExtension.h"

#include <chrono>
#include <stdexcept>

namespace points {

using platform::rx::Disposable;
using platform::rx::Observable;
using platform::rx::Observer;
using platform::rx::Unit;
using platform::runtime::Handle;

Observable<Unit> RecievedPointPanelView::ShowRecievedPointPanel(int32_t points, std::function<void()> callback) {
    Handle<RecievedPointPanelView> view(this);
    return Observable<Unit>([view, points, callback](const Observer<Unit>& observer) {
        auto* self = view.Get();
        auto* animation = self ? self->recievedPointAnimationView.Get() : nullptr;
        if (!animation) {
            observer.OnError(std::make_exception_ptr(std::logic_error("the received-points popup is gone")));
            return Disposable();
        }
        self->isShow = true;
        if (auto* text = self->descriptionText.Get()) {
            text->SetText(RewardTextExtension::Format(foundation::LocalizeManager::GetLocalize(DESCRIPTION_KEY),
                                                      {std::to_string(points)}));
        }
        if (auto* button = self->confirmButton.Get()) {
            // Otherwise a press would be handled once for every opening so far.
            button->RemoveAllListeners();
            button->AddListener([view] {
                if (auto* me = view.Get()) {
                    me->OnConfirmPressed();
                }
            });
        }
        // Stored before the animation starts, because from then on a press can end the opening at
        // any step.
        self->finishOpening = [callback, observer] {
            if (callback) {
                callback();
            }
            observer.OnNext(Unit{});
            observer.OnCompleted();
        };
        self->showRecievedPointAnimSubscription = animation->ShowPanel(points).Subscribe({}, {}, [view] {
            auto* me = view.Get();
            if (!me) {
                return;
            }
            // The countdown starts when the celebration has completed, not when the popup opens.
            me->countdownClosePanel =
                platform::rx::Timer(std::chrono::milliseconds(AUTO_CLOSE_MILLIS)).Subscribe([view](Unit) {
                    auto* inner = view.Get();
                    if (!inner) {
                        return;
                    }
                    inner->hideRecievedPointAnimSubscription = inner->HideRecievedPointPanel(true).Subscribe({}, {}, [view] {
                        if (auto* last = view.Get()) {
                            last->Finish();
                        }
                    });
                });
        });
        return Disposable();
    });
}

Observable<Unit> RecievedPointPanelView::HideRecievedPointPanel(bool isTween) {
    // Changes at the call, before the returned stream is subscribed.
    isShow = false;
    auto* animation = recievedPointAnimationView.Get();
    if (!animation) {
        return Observable<Unit>([](const Observer<Unit>& observer) {
            observer.OnError(std::make_exception_ptr(std::logic_error("the received-points popup is gone")));
            return Disposable();
        });
    }
    return animation->HidePanel(isTween);
}

void RecievedPointPanelView::OnConfirmPressed() {
    // False as soon as a hide has been requested, so a press during the closing animation, or a
    // second press, does nothing.
    if (!isShow) {
        return;
    }
    // Disposed before the hide, so that neither the countdown nor the end of the show can start
    // another one.
    countdownClosePanel.Dispose();
    showRecievedPointAnimSubscription.Dispose();
    hideRecievedPointAnimSubscription.Dispose();
    Handle<RecievedPointPanelView> view(this);
    // The untweened hide completes inside Subscribe, so Finish runs before this method returns.
    HideRecievedPointPanel(false).Subscribe({}, {}, [view] {
        if (auto* me = view.Get()) {
            me->Finish();
        }
    });
}

void RecievedPointPanelView::Finish() {
    // Once per opening: the callback, then the stream's value and completion.
    auto finish = std::move(finishOpening);
    // Cleared before the call, not after it: the callback may open the popup again, and the
    // finishOpening stored by that opening must survive.
    finishOpening = nullptr;
    if (finish) {
        finish();
    }
}

} // namespace points
