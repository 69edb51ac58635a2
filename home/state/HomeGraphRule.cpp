#include "home/state/HomeGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "home/state/HomePod.h"

namespace home {

void HomeGraphRule::Init() {
    homePod = &foundation::PodProvider::Instance().Get<HomePod>();
    PanelName = PANEL_NAME;
}

void HomeGraphRule::SetState(const std::string& graphState) {
    if (!homePod) {
        return; // not initialised: the hub always calls Init first
    }
    if (auto state = HOME_STATE_NAMES.Parse(graphState)) {
        homePod->ChangeState(*state);
    }
}

} // namespace home
