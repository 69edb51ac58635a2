#include "home/navbar/TopNavigationPanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/analytics/AnalyticManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/datagate/FillDataGate.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace home {

void TopNavigationPanelView::Init() {
    userPod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    userPod->PointListerner.AsObservable()
        .Subscribe([this](int32_t point) {
            if (pointText) pointText->SetText(std::to_string(point));
        })
        .AddTo(*this);
    if (enterRedeemHistory) {
        enterRedeemHistory->AddListener([] {
            auto& hub = foundation::HomeGraphStateController::Instance();
            hub.GotoNodeByName(HISTORY_FIRST_NODE);
            hub.GotoNodeByName(HISTORY_SECOND_NODE);
        });
    }
    if (sosButton) {
        sosButton->AddListener([this] { OnClickSOS(); });
    }
}

void TopNavigationPanelView::OnClickSOS() {
    BottomNavigationPanelView::SentAnalyticEvent("sos");
    // The gate reads the held record behind the busy overlay; a record it cannot read still
    // leads to the form, whose hotlines and close button never leave the user stuck.
    help::FillDataGate::OpenSOS();
}

} // namespace home
