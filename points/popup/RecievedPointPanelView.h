#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstdint>
#include <functional>

namespace platform::ui {
class Button;
class Text;
}

namespace points {

class RecievedPointAnimationView;

// The received-points popup: opens when its stream is subscribed, closes by itself 2 s after
// the show animation or at once on the confirm button, then calls back and completes.
class RecievedPointPanelView : public platform::runtime::Component {
public:
    static constexpr const char* DESCRIPTION_KEY = "recieved_point_description_text";
    static constexpr int AUTO_CLOSE_MILLIS = 2000;

    // Unsubscribing neither stops nor closes the popup.
    platform::rx::Observable<platform::rx::Unit> ShowRecievedPointPanel(int32_t points, std::function<void()> callback);
    platform::rx::Observable<platform::rx::Unit> HideRecievedPointPanel(bool isTween);

    bool IsShow() const { return isShow; }

    // Scene settings.
    platform::runtime::Handle<RecievedPointAnimationView> recievedPointAnimationView;
    platform::runtime::Handle<platform::ui::Text> descriptionText;
    platform::runtime::Handle<platform::ui::Button> confirmButton;

private:
    void OnConfirmPressed();
    void Finish();

    platform::rx::Disposable countdownClosePanel;
    platform::rx::Disposable showRecievedPointAnimSubscription;
    platform::rx::Disposable hideRecievedPointAnimSubscription;
    bool isShow = false;
    // Ends the opening in progress: the callback, then the stream's value and completion.
    std::function<void()> finishOpening;
};

} // namespace points
