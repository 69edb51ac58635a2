/*
 * Reads a credited award field by field from its backend document. The first field that fails
 * throws, so no half-filled record reaches a list.
 */
#include "points/pointhistory/HistoryPointBean.h"

#include "points/award/DocumentFieldExtension.h"
#include "points/award/NumberValue.h"
#include "points/award/RewardPointTypeExtension.h"

#include <stdexcept>

namespace points {

HistoryPointBean::HistoryPointBean(const platform::backend::DocumentSnapshot& document) {
    using F = DocumentFieldExtension;
    createTimestamp = F::LocalTime(document, "createTimestamp");
    const platform::backend::Value& name = F::Require(document, "title");
    // Checked before AsString so that the error names the document and the field.
    if (!name.IsString()) {
        throw std::invalid_argument(document.Path() + " has a \"title\" that is not text");
    }
    title = name.AsString();
    point = NumberValue::ToInt32(F::Require(document, "point"), document.Path() + " point");
    const platform::backend::Value& type = F::Require(document, "rewardPointType");
    if (!type.IsString()) {
        throw std::invalid_argument(document.Path() + " has a \"rewardPointType\" that is not text");
    }
    // Turned into the enum here, so an unknown type name fails while reading and not later in use.
    rewardPointType = RewardPointTypeExtension::FromBackendName(type.AsString());
}

} // namespace points
