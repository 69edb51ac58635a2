/*
 * Fills a reward from its backend document field by field, taking the id from the document itself,
 * and throws rather than yield a partly read bean.
 */
#include "points/rewards/RewardBean.h"

#include "points/award/DocumentFieldExtension.h"

#include <stdexcept>

namespace points {

RewardBean::RewardBean(const platform::backend::DocumentSnapshot& document) {
    using F = DocumentFieldExtension;
    rewardUniqueID = document.Id();
    redeemPoint = F::Int32(document, "redeemPoint");
    countdown = F::Int32(document, "countdown");
    stock = F::Int32(document, "stock");
    title = F::Text(document, "title");
    imageUrl = F::Text(document, "imageUrl");
    description = F::Text(document, "description");
    condition = F::Text(document, "condition");
    remark = F::Text(document, "remark");
    startTime = F::LocalTime(document, "startTime");
    endTime = F::LocalTime(document, "endTime");
    const std::string status = F::Text(document, "status");
    // The stored name must match an entry of DATA_STATUS_NAMES: "Published" gives
    // DataStatus::Published, while an unknown name throws with the document's path, so the bad
    // record can be found.
    auto parsed = DATA_STATUS_NAMES.Parse(status);
    if (!parsed) {
        throw std::invalid_argument(document.Path() + " has a status \"" + status + "\" that names no DataStatus");
    }
    dataStatus = *parsed;
}

} // namespace points
