#include "home/HomeGraphRule.h"

#include "foundation/PodProvider.h"
#include "home/HomePod.h"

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
