/*
 * Passes on the repository's redeem list and stores each delivered list in redeemList on its way
 * to the subscriber.
 */
#include "points/redeem/RedeemPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "points/redeem/RedeemRepository.h"

namespace points {

RedeemPod::RedeemPod() : redeemRepository(foundation::RepositoryProvider::Instance().Get<RedeemRepository>()) {}

platform::rx::Observable<std::vector<RedeemBean>> RedeemPod::GetRedeemList() {
    RedeemPod* pod = this; // provider-made: lives for the run
    // The forced notification tells redeemList's observers about a reread even when the list is
    // unchanged.
    return redeemRepository.GetRedeemList().Do(
        [pod](const std::vector<RedeemBean>& list) { pod->redeemList.SetValueAndForceNotify(list); });
}

} // namespace points
