#pragma once

// What the backend in a data folder holds of one account: whether it exists, its user record and
// its registration award, read with the app closed.

#include "AppScript.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace e2e {

struct AccountState {
    bool exists = false;
    bool hasRecord = false;
    // The award's counter, the balance it left and the history rows it wrote.
    bool hasAward = false;
    std::int64_t point = 0;
    int awardRows = 0;

    // A registration that went all the way: a record, and the award exactly once.
    bool Complete() const { return exists && hasRecord && hasAward && awardRows == 1; }
};

inline AccountState ReadAccount(const std::filesystem::path& data, const std::string& email) {
    AccountState state;
    backend::EmbeddedBackend store(BackendOptions(data));
    auto account = store.Auth().FindUserByEmail(email);
    if (!account) return state;
    state.exists = true;
    const std::string user = "users/" + account->uid;
    auto record = store.Store().Get(user);
    state.hasRecord = record.Exists();
    if (state.hasRecord && record.Get("point").IsInt()) state.point = record.Get("point").AsInt();
    state.hasAward = store.Store().Get(user + "/userRewardPoints/register").Exists();
    for (const auto& row : store.Store().List(user + "/userHistoryPoints")) {
        if (row.Get("rewardPointType").IsString() && row.Get("rewardPointType").AsString() == "register") ++state.awardRows;
    }
    return state;
}

} // namespace e2e
