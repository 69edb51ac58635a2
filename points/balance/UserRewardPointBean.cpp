/*
 * Parses one counter document into a record. Two local readers share the checks: require insists
 * that a field exists, and text adds that it is a string. Their messages start with the document's
 * path, which identifies the counter at fault.
 */
#include "points/balance/UserRewardPointBean.h"

#include "foundation/dates/DeviceClock.h"
#include "points/award/NumberValue.h"
#include "points/award/RewardPointTypeExtension.h"

#include <stdexcept>

namespace points {

UserRewardPointBean::UserRewardPointBean(const platform::backend::DocumentSnapshot& document) {
    auto require = [&](const char* name) -> const platform::backend::Value& {
        if (!document.ContainsField(name)) {
            throw std::invalid_argument(document.Path() + " has no \"" + name + "\"");
        }
        return document.Get(name);
    };
    auto text = [&](const char* name) -> const std::string& {
        const platform::backend::Value& value = require(name);
        if (!value.IsString()) {
            throw std::invalid_argument(document.Path() + " has a \"" + name + "\" that is not text");
        }
        return value.AsString();
    };
    const platform::backend::Value& stamp = require("lastTimestamp");
    if (!stamp.IsTimestamp()) {
        throw std::invalid_argument(document.Path() + " has a \"lastTimestamp\" that is not a timestamp");
    }
    // The stored timestamp is converted to the device's local time once, here, so readers of the
    // record must not convert it again.
    lastTimestamp = foundation::DeviceClock::ToLocal(stamp.AsTimestamp());
    title = text("title");
    reference = text("reference");
    // Only absence gives the default of 1; a count that is present but holds 2.5 or text still
    // throws.
    count = document.ContainsField("count") ? NumberValue::ToInt32(document.Get("count"), document.Path() + " count") : 1;
    rewardPointType = RewardPointTypeExtension::FromBackendName(text("rewardPointType"));
}

} // namespace points
