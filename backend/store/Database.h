#pragma once

#include "backend/store/Statement.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

struct sqlite3;

namespace backend::store {

// One SQLite file: WAL journal, foreign keys on, a 5 s busy timeout and synchronous=FULL, so a
// commit that has returned is on disk (WAL with NORMAL could lose the last commits on power loss).
// The file and its -wal/-shm companions are created with mode 0600 (an existing looser file is
// tightened). Every statement is prepared with bound parameters; there is no way to run text
// that carries values.
//
// Thread-safe: the database has one recursive lock; a Statement or a transaction holds it, so
// statements of different threads never interleave inside one transaction.
class Database {
public:
    // ReadOnly opens an existing file as it is, with no pragma and nothing created: for looking
    // at a store that must not be written (checks, backups, recovery).
    enum class Access { ReadWrite, ReadOnly };

    // Opens or creates the file (and its missing folders, private). Throws DatabaseError.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql);
    // Runs fixed SQL without parameters (schema, pragmas); several statements allowed.
    void ExecuteScript(std::string_view sql);

    // BEGIN IMMEDIATE, fn(), COMMIT; an exception from fn (or a failed commit) rolls back and is
    // rethrown. Called inside a transaction on the same thread, fn joins the outer one.
    void Transaction(const std::function<void()>& fn);
    bool InTransaction();

    // Runs "PRAGMA integrity_check"; "ok" when the file is sound.
    std::string IntegrityCheck();
    // "PRAGMA quick_check": the same without comparing indexes to their tables, so fast enough
    // for every start.
    std::string QuickCheck();
    // Copies the whole database, with the commits in its journal, into target through SQLite's
    // online backup: written beside target, synced, then moved over it, mode 0600.
    void BackupTo(const std::filesystem::path& target);
    std::int64_t LastInsertRowId();
    const std::filesystem::path& File() const { return file; }
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }
    sqlite3* Handle() const { return handle; }

private:
    friend class Statement;
    static void CreatePrivateFile(const std::filesystem::path& path);
    // sqlite3_open_v2 with flags, extended codes and the busy timeout; throws DatabaseError.
    void OpenHandle(int flags);
    // Prepared statements are kept for reuse by their SQL text (under the lock). A statement
    // keeps the slot it came from, so giving it back needs no second look-up.
    using CacheSlot = std::vector<sqlite3_stmt*>;
    sqlite3_stmt* TakeCached(std::string_view sql, CacheSlot*& slot);
    void ReturnCached(sqlite3_stmt* statement, CacheSlot* slot);
    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const { return std::hash<std::string_view>{}(sql); }
    };

    std::filesystem::path file;
    sqlite3* handle = nullptr;
    std::recursive_mutex mutex;
    int transactionDepth = 0;
    // Node-based, so a slot stays where it is as others are added.
    std::unordered_map<std::string, CacheSlot, SqlHash, std::equal_to<>> cache;
};

} // namespace backend::store
