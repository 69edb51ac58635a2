/*
 * Sets up the advice section's three panels and handles leaving it. When the pod's state turns to
 * Exit, the view moves the home graph to the exit node and, a frame later, to the stats screen.
 */
#include "help/advice/AdvicePanelView.h"

#include "diary/stats/StatsPanelPod.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advicelists/AdviceCategoryListPanelView.h"
#include "help/advicelists/AdviceListPanelView.h"
#include "help/reader/AdviceDetailPanelView.h"
#include "platform/rx/FrameStreams.h"

#include <string>

namespace help {

void AdvicePanelView::Init() {
    pod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    // A panel that is not assigned is skipped, so the section also works with some of them.
    if (adviceCategoryListPanelView) adviceCategoryListPanelView->Init();
    if (adviceListPanelView) adviceListPanelView->Init();
    if (adviceDetailPanelView) adviceDetailPanelView->Init();
    pod->CurrentAdvicePanelState.AsObservable()
        .Subscribe([this](AdvicePanelState state) {
            if (state == AdvicePanelState::Exit) ExitToPreviousNode();
        })
        .AddTo(*this);
}

void AdvicePanelView::ExitToPreviousNode() {
    // Only an entry recorded as Stats leads back; with UnSelected an Exit does no navigation at
    // all.
    if (!pod || pod->CurrentAdviceEnterState.Value() != AdviceEnterState::Stats) return;
    foundation::HomeGraphStateController::Instance().GotoNodeByName(EXIT_FROM_ADVICE_NODE);
    platform::rx::NextFrame()
        .Subscribe([](platform::rx::Unit) {
            // The stats state is read in the later frame, not when Exit arrives, and its name
            // becomes the middle part of the node path.
            const diary::StatsPanelState state = foundation::PodProvider::Instance().Get<diary::StatsPanelPod>().CurrentStatePanelState.Value();
            foundation::HomeGraphStateController::Instance().GotoNodeByName("Stats/" + diary::ToString(state) + "/Open");
        })
        .AddTo(*this);
}

} // namespace help
