#pragma once

#include "accounts/record/UserLogin.h"
#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation {
class DataBaseManager;
}

namespace accounts {

// The local table UserLogin: when a signed-in user was counted as logged in. Every statement
// runs synchronously on the subscribing thread (the main thread).
//
// The table holds history the backend cannot give back, so a read that keeps failing never
// drops it: the read is tried once more, then the table is renamed aside
// (UserLogin_broken_<unix seconds>), a fresh one is made and every row the record can read is
// copied back in one transaction. The aside table is dropped only when every row came back;
// otherwise it is kept whole and the loss logged once. Nothing is deleted.
class LoginTimeRepository : public foundation::RepositoryProviderComponent {
public:
    static constexpr const char* SELECT_ALL = "SELECT * FROM UserLogin";
    static constexpr const char* SELECT_BY_USER = "SELECT * FROM UserLogin WHERE userId = ?";
    static constexpr const char* BROKEN_TABLE_PREFIX = "UserLogin_broken_";

    // Takes DataBaseManager::Instance() once, now.
    LoginTimeRepository();
    explicit LoginTimeRepository(foundation::DataBaseManager& dataBaseManager);

    // The user's rows (read again when fetch is true or nothing is cached yet; otherwise the
    // list read last, whoever it was for). Work runs at subscription.
    platform::rx::Observable<std::vector<UserLogin>> GetLoginDatabase(const std::string& userID, bool fetch);
    // Adds one row stamped with the device's current time. Makes sure the table exists first,
    // so a login on a fresh install is not lost.
    platform::rx::Observable<platform::rx::Unit> SaveLoginTime(const std::string& userID);
    // Creates the table when the probe read fails.
    void CreateUserLoginTable();

    void Ping() override {}

private:
    std::vector<UserLogin> ReadRows(const std::string& userID);
    // The failed table renamed aside, a fresh one made and the readable rows copied back; throws
    // when the rename or the new table fails.
    void SetBrokenTableAside(const std::string& reason);

    foundation::DataBaseManager& dataBaseManager;
    std::optional<std::vector<UserLogin>> loginDatabase;
};

} // namespace accounts
