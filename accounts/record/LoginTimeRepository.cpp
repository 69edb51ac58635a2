#include "accounts/record/LoginTimeRepository.h"

#include "foundation/database/DataBaseManager.h"
#include "foundation/database/TableRowCopy.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

#include <chrono>

namespace accounts {

using foundation::LocalDatabase;
using platform::runtime::Log;
namespace rx = platform::rx;

namespace {
std::string MessageOf(const std::exception& error) {
    return error.what();
}
} // namespace

LoginTimeRepository::LoginTimeRepository() : LoginTimeRepository(foundation::DataBaseManager::Instance()) {}

LoginTimeRepository::LoginTimeRepository(foundation::DataBaseManager& dataBaseManager)
    : dataBaseManager(dataBaseManager) {}

void LoginTimeRepository::CreateUserLoginTable() {
    LocalDatabase& db = dataBaseManager.DB();
    try {
        db.QueryRows(SELECT_ALL);
    } catch (const std::exception&) {
        db.CreateTable<UserLogin>();
    }
}

std::vector<UserLogin> LoginTimeRepository::ReadRows(const std::string& userID) {
    return dataBaseManager.DB().Query<UserLogin>(SELECT_BY_USER, {userID});
}

void LoginTimeRepository::SetBrokenTableAside(const std::string& reason) {
    LocalDatabase& db = dataBaseManager.DB();
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(foundation::DeviceClock::UtcNow().time_since_epoch())
            .count();
    std::string aside = BROKEN_TABLE_PREFIX + std::to_string(seconds);
    for (int attempt = 1;
         db.QueryRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {aside}).size();
         ++attempt) {
        aside = BROKEN_TABLE_PREFIX + std::to_string(seconds) + "_" + std::to_string(attempt);
    }
    db.Execute("ALTER TABLE UserLogin RENAME TO " + aside);
    db.CreateTable<UserLogin>();
    const std::string failure = "UserLogin could not be read (" + reason + "); ";
    std::vector<foundation::DbRow> rows;
    foundation::RowCopyResult copy;
    try {
        rows = db.QueryRows("SELECT * FROM " + aside);
        copy = foundation::CopyReadableRows<UserLogin>(db, rows);
    } catch (const std::exception& error) {
        Log::Error(failure + "the old rows are kept in " + aside +
                   " and a new table is started; copying them back failed: " + MessageOf(error));
        return;
    }
    if (copy.left == 0) {
        db.DropTable(aside);
        Log::Error(failure + "all " + std::to_string(copy.copied) + " rows were copied into a new table");
        return;
    }
    // Kept whole, so the rows that could not be read are still there to look at.
    Log::Error(failure + std::to_string(copy.copied) + " of " + std::to_string(rows.size()) +
               " rows were copied into a new table; " + std::to_string(copy.left) +
               " could not be read; the old rows are kept in " + aside);
}

rx::Observable<std::vector<UserLogin>> LoginTimeRepository::GetLoginDatabase(const std::string& userID,
                                                                             bool fetch) {
    return rx::Defer<std::vector<UserLogin>>([this, userID, fetch] {
        CreateUserLoginTable();
        if (!loginDatabase || fetch) {
            std::vector<UserLogin> rows;
            try {
                rows = ReadRows(userID);
            } catch (const std::exception& first) {
                Log::Warning("UserLogin read failed, trying again: " + MessageOf(first));
                try {
                    rows = ReadRows(userID);
                } catch (const std::exception& second) {
                    SetBrokenTableAside(MessageOf(second));
                    rows = ReadRows(userID);
                }
            }
            loginDatabase = std::move(rows);
        }
        return rx::Return(*loginDatabase);
    });
}

rx::Observable<rx::Unit> LoginTimeRepository::SaveLoginTime(const std::string& userID) {
    return rx::Defer<rx::Unit>([this, userID] {
        CreateUserLoginTable();
        dataBaseManager.DB().Insert(UserLogin(userID, foundation::DeviceClock::UtcNow()));
        return rx::Return(rx::Unit{});
    });
}

} // namespace accounts
