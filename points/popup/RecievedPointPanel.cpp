/*
 * Opens the popup by finding its registered view and handing the request on to it. The lookup is
 * kept after the first success. Deferring leaves both the lookup and the opening until someone
 * subscribes, so each subscription is an opening of its own.
 */
#include "points/popup/RecievedPointPanel.h"

#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "points/popup/RecievedPointAnimationView.h"
#include "points/popup/RecievedPointPanelView.h"

#include <stdexcept>

namespace points {

using platform::rx::Observable;
using platform::rx::Unit;

Observable<Unit> RecievedPointPanel::ShowRecievedPointPanel(int32_t points,
                                                            std::function<void()> onPressCloseRecievedPointPanelCallback) {
    platform::runtime::Handle<RecievedPointPanel> panel(this);
    return platform::rx::Defer<Unit>([panel, points, callback = std::move(onPressCloseRecievedPointPanelCallback)] {
        auto* self = panel.Get();
        if (self && !self->isInit) {
            self->Init();
        }
        // A destroyed panel, a failed lookup and a view that has since gone all end up as null
        // here and give a failed stream.
        auto* view = self ? self->recievedPointPanelView.Get() : nullptr;
        if (!view) {
            return platform::rx::Throw<Unit>(std::runtime_error("RecievedPointPanel: the scene has no view \"ReceivedPoint\""));
        }
        return view->ShowRecievedPointPanel(points, callback);
    });
}

void RecievedPointPanel::Init() {
    auto* view = platform::ui::UIRegistry::FindView(VIEW_CATEGORY, VIEW_NAME);
    auto* panelView = view ? view->GetSceneObject().GetComponent<RecievedPointPanelView>() : nullptr;
    if (!panelView) {
        platform::runtime::Log::Error("RecievedPointPanel: no view \"ReceivedPoint\" with a RecievedPointPanelView in the scene");
        return;
    }
    recievedPointPanelView = panelView;
    if (auto* animation = panelView->recievedPointAnimationView.Get()) {
        // Runs before the first opening, while the floating text is still where the builder put
        // it.
        animation->Init();
    }
    isInit = true;
}

} // namespace points
