#pragma once

#include "foundation/providers/SceneSingleton.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstdint>
#include <functional>

namespace points {

class RecievedPointPanelView;

// The scene's received-points popup, reached through Instance(). It drives the view registered
// with the UI package as "ReceivedPoint"/"ReceivedPoint" (RecievedPointPanelBuilder makes one).
class RecievedPointPanel : public foundation::SceneSingleton<RecievedPointPanel> {
public:
    static constexpr const char* VIEW_CATEGORY = "ReceivedPoint";
    static constexpr const char* VIEW_NAME = "ReceivedPoint";

    // Nothing happens until subscribed; then the popup opens, and one Unit follows when it has
    // closed (after the callback). Fails when the scene has no popup view.
    platform::rx::Observable<platform::rx::Unit> ShowRecievedPointPanel(
        int32_t points, std::function<void()> onPressCloseRecievedPointPanelCallback = {});
    // Finds the view; isInit stays false when there is none, so a later opening looks again.
    void Init();

    bool IsInit() const { return isInit; }
    RecievedPointPanelView* View() const { return recievedPointPanelView.Get(); }

private:
    platform::runtime::Handle<RecievedPointPanelView> recievedPointPanelView;
    bool isInit = false;
};

} // namespace points
