/*
 * Fills a RedeemBean from one stored document, each member from the field of the same name; a
 * field that throws leaves the caller with no bean instead of a half-filled one.
 */
#include "points/redeem/RedeemBean.h"

#include "points/award/DocumentFieldExtension.h"

namespace points {

RedeemBean::RedeemBean(const platform::backend::DocumentSnapshot& document) {
    using F = DocumentFieldExtension;
    rewardUid = F::Text(document, "rewardUid");
    rewardCodeUid = F::Text(document, "rewardCodeUid");
    redeemTime = F::LocalTime(document, "redeemTime");
    code = F::Text(document, "code");
    title = F::Text(document, "title");
    thumbnail = F::Text(document, "thumbnail");
    redeemPoint = F::Int32(document, "redeemPoint");
}

} // namespace points
