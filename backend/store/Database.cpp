#include "backend/store/Database.h"

#include "backend/store/DatabaseError.h"
#include "backend/store/PrivateFolder.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend::store {

namespace {
constexpr int BUSY_TIMEOUT_MS = 5000;
} // namespace

void Database::CreatePrivateFile(const std::filesystem::path& path) {
    // O_CREAT with 0600 (umask can only narrow it); an existing looser file is tightened.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw DatabaseError(SQLITE_CANTOPEN, "Cannot create " + path.string() + ": " + std::strerror(errno));
    }
    if (::fchmod(fd, 0600) != 0) {
        int error = errno;
        ::close(fd);
        throw DatabaseError(SQLITE_CANTOPEN, "Cannot restrict " + path.string() + ": " + std::strerror(error));
    }
    ::close(fd);
}

void Database::OpenHandle(int flags) {
    int code = sqlite3_open_v2(file.c_str(), &handle, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code != SQLITE_OK) {
        std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        handle = nullptr;
        throw DatabaseError(code, "Cannot open " + file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
}

Database::Database(const std::filesystem::path& fileValue, Access access) : file(fileValue) {
    if (access == Access::ReadOnly) {
        OpenHandle(SQLITE_OPEN_READONLY);
        return;
    }
    if (file.has_parent_path()) {
        try {
            PrivateFolder::Create(file.parent_path());
        } catch (const std::filesystem::filesystem_error& error) {
            throw DatabaseError(SQLITE_CANTOPEN, "Cannot open " + file.string() + ": " + error.what());
        }
    }
    // SQLite gives -wal and -shm the main file's mode; making all three here covers a first open
    // too, before SQLite creates them.
    CreatePrivateFile(file);
    CreatePrivateFile(file.string() + "-wal");
    CreatePrivateFile(file.string() + "-shm");

    OpenHandle(SQLITE_OPEN_READWRITE);
    try {
        {
            Statement wal = Prepare("PRAGMA journal_mode=WAL");
            if (!wal.Step() || wal.ColumnText(0) != "wal") {
                throw DatabaseError(SQLITE_ERROR, "Cannot switch " + file.string() + " to WAL");
            }
        }
        // Both settings belong to the connection and not to the file, so each writable open has to
        // make them again.
        ExecuteScript("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    } catch (...) {
        sqlite3_close(handle);
        handle = nullptr;
        throw;
    }
}

Database::~Database() {
    for (auto& [sql, statements] : cache) {
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    }
    if (handle) sqlite3_close_v2(handle);
}

// A null result means the caller has to prepare the statement; slot is set either way. The
// statement leaves the cache while in use, so a nested use of the same SQL gets another one
// instead of disturbing the first.
sqlite3_stmt* Database::TakeCached(std::string_view sql, CacheSlot*& slot) {
    auto it = cache.find(sql);   // no key string built for a statement seen before
    if (it == cache.end()) it = cache.emplace(std::string(sql), CacheSlot{}).first;
    slot = &it->second;
    if (slot->empty()) return nullptr;
    sqlite3_stmt* statement = slot->back();
    slot->pop_back();
    return statement;
}

void Database::ReturnCached(sqlite3_stmt* statement, CacheSlot* slot) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // At most four idle statements are kept per SQL text; a fifth, left over from deeper nesting,
    // is finalized.
    if (slot->size() < 4) {
        slot->push_back(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

Statement Database::Prepare(std::string_view sql) { return Statement(*this, sql); }

void Database::ExecuteScript(std::string_view sql) {
    std::lock_guard lock(mutex);
    // sqlite3_exec needs a terminated string, which a string_view does not promise. It stops at
    // the first failing statement; earlier ones stay applied unless a transaction is open.
    std::string text(sql);
    char* error = nullptr;
    int code = sqlite3_exec(handle, text.c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(handle);
        sqlite3_free(error);
        throw DatabaseError(sqlite3_extended_errcode(handle), message + " in: " + text);
    }
}

void Database::Transaction(const std::function<void()>& fn) {
    std::lock_guard lock(mutex);
    if (transactionDepth > 0) {
        // A nested call has no savepoint: its exception undoes nothing by itself. Everything is
        // rolled back only when it travels on out of the outermost fn; if an outer fn catches it,
        // the inner writes are committed with the rest.
        ++transactionDepth;
        try {
            fn();
        } catch (...) {
            --transactionDepth;
            throw;
        }
        --transactionDepth;
        return;
    }
    // Prepared once and kept, as every statement is: BEGIN and COMMIT run on every write.
    Prepare("BEGIN IMMEDIATE").Execute();
    // Set only after BEGIN has succeeded, so a busy database leaves the depth at 0. IMMEDIATE
    // takes the write lock up front, which keeps a transaction that reads first from failing as
    // busy at its first write.
    transactionDepth = 1;
    try {
        fn();
        Prepare("COMMIT").Execute();
        transactionDepth = 0;
    } catch (...) {
        transactionDepth = 0;
        // A failed COMMIT may have rolled back already; then ROLLBACK has nothing to do.
        if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::InTransaction() {
    std::lock_guard lock(mutex);
    // Another thread's call waits for the lock until the open transaction ends, so true speaks of
    // the calling thread's own transaction.
    return transactionDepth > 0;
}

std::string Database::IntegrityCheck() {
    Statement check = Prepare("PRAGMA integrity_check");
    std::string result;
    while (check.Step()) {
        if (!result.empty()) result += '\n';
        result += check.ColumnText(0);
    }
    return result;
}

std::string Database::QuickCheck() {
    Statement check = Prepare("PRAGMA quick_check");
    std::string result;
    while (check.Step()) {
        if (!result.empty()) result += '\n';
        result += check.ColumnText(0);
    }
    return result;
}

void Database::BackupTo(const std::filesystem::path& target) {
    const std::filesystem::path temp = target.string() + ".part";
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    CreatePrivateFile(temp);
    sqlite3* copy = nullptr;
    // Reads the message before closing the copy that owns it, removes the partial file and throws,
    // so no code after a call to it runs.
    auto fail = [&](int code, const std::string& what) {
        std::string message = what + (copy ? std::string(": ") + sqlite3_errmsg(copy) : std::string());
        sqlite3_close(copy);
        std::filesystem::remove(temp, ignored);
        throw DatabaseError(code, "Cannot back up " + file.string() + " to " + target.string() + ": " + message);
    };
    int code = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) fail(code, "cannot open the copy");
    {
        std::lock_guard lock(mutex);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", handle, "main");
        if (!backup) fail(sqlite3_extended_errcode(copy), "cannot start");
        code = sqlite3_backup_step(backup, -1);
        // Has to run even after a failed step: an unfinished backup would keep the copy from
        // closing in fail.
        int finished = sqlite3_backup_finish(backup);
        if (code != SQLITE_DONE) fail(code, std::string("cannot copy: ") + sqlite3_errstr(code));
        if (finished != SQLITE_OK) fail(finished, "cannot finish");
    }
    // The copy keeps the store's WAL mode; closing it folds its journal in and syncs.
    code = sqlite3_close(copy);
    copy = nullptr;
    if (code != SQLITE_OK) fail(code, "cannot close the copy");
    std::error_code error;
    // Being in target's folder, the temporary file can replace an older backup in one step; until
    // then that one is untouched.
    std::filesystem::rename(temp, target, error);
    if (error) fail(SQLITE_CANTOPEN, "cannot move the copy into place: " + error.message());
}

std::int64_t Database::LastInsertRowId() {
    std::lock_guard lock(mutex);
    // The value belongs to the connection: hold Lock() or a transaction from the insert to this
    // call, or another thread's insert may come between.
    return sqlite3_last_insert_rowid(handle);
}

} // namespace backend::store
