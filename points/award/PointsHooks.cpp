/*
 * Fills the two callbacks of the shared RegistrationAward, so the accounts code can claim the
 * registration points and show them without depending on the points classes.
 */
#include "points/award/PointsHooks.h"

#include "accounts/registration/RegistrationAward.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "points/award/RewardPointType.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"

namespace points {

void PointsHooks::Install() {
    accounts::RegistrationAward& award = accounts::RegistrationAward::Current();
    award.claim = [] {
        // The pod is looked up at each claim, not at installation; registration passes an empty
        // reference.
        return foundation::PodProvider::Instance().Get<RecievedPointPod>().RecievedPoint(RewardPointType::Register, "");
    };
    award.show = [](int32_t point) {
        // Nothing waits for the popup, so its failure ends in the log.
        RecievedPointPanel::Instance().ShowRecievedPointPanel(point).Subscribe(
            {}, [](std::exception_ptr) { platform::runtime::Log::Error("SelectBotPanelView: the points popup failed"); });
    };
}

} // namespace points
