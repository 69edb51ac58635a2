/*
 * Parses one field of the rules document into an earning rule. The key is converted first, then
 * the map's entries are checked one by one, and the first problem throws, so no half-filled rule
 * reaches a caller. Messages raised here quote the key, which tells the rules apart.
 */
#include "points/balance/BalanceData.h"

#include "points/award/NumberValue.h"
#include "points/award/RewardPointTypeExtension.h"
#include "points/balance/BalancePointTypeExtension.h"

#include <stdexcept>

namespace points {

BalanceData::BalanceData(const std::string& key, const platform::backend::Value& value) {
    rewardType = RewardPointTypeExtension::FromBackendName(key);
    if (!value.IsMap()) {
        throw std::invalid_argument("balances/point \"" + key + "\" is not a map");
    }
    const platform::backend::ValueMap& fields = value.AsMap();
    // Returns a reference into the caller's value, not a copy, so it is valid only while that
    // value lives.
    auto require = [&](const char* name) -> const platform::backend::Value& {
        auto found = fields.find(name);
        if (found == fields.end()) {
            throw std::invalid_argument("balances/point \"" + key + "\" has no \"" + name + "\"");
        }
        return found->second;
    };
    const platform::backend::Value& titleValue = require("title");
    if (!titleValue.IsString()) {
        throw std::invalid_argument("balances/point \"" + key + "\" has a \"title\" that is not text");
    }
    title = titleValue.AsString();
    point = NumberValue::ToInt32(require("point"), "balances/point \"" + key + "\" point");
    count = NumberValue::ToInt32(require("count"), "balances/point \"" + key + "\" count");
    const platform::backend::Value& typeValue = require("type");
    if (!typeValue.IsString()) {
        throw std::invalid_argument("balances/point \"" + key + "\" has a \"type\" that is not text");
    }
    // "everyTime" becomes EveryTime; an unknown period throws from the parser, whose message
    // quotes the period but not the key.
    balancePointType = BalancePointTypeExtension::FromBackendName(typeValue.AsString());
}

} // namespace points
