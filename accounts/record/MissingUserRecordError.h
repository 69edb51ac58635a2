#pragma once

#include "platform/backend/UserInfo.h"

#include <stdexcept>

namespace accounts {

// The signed-in account has no user record: a registration stopped between the account and its
// record. A plain error without an app code, like every other failed read of the record.
class MissingUserRecordError : public std::runtime_error {
public:
    explicit MissingUserRecordError(platform::backend::UserInfo account)
        : std::runtime_error("The user record users/" + account.uid + " does not exist"), account(std::move(account)) {}

    const platform::backend::UserInfo& Account() const { return account; }

private:
    platform::backend::UserInfo account;
};

} // namespace accounts
