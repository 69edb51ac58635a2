#pragma once

#include "diary/entries/Diary.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation {
class LocalDatabase;
}

namespace diary {

// The local table Diary: the device's copy of the diary. Rows are only inserted, and no failure
// ever drops rows: a table that refuses a row or a read is renamed aside, a new table is made and
// every readable row is copied back; the aside table is dropped only when every row came back,
// otherwise it is kept (and the loss reported) so nothing is thrown away. Every repair and every
// skipped row is reported on the error log. Main thread only.
class DiaryTable {
public:
    using TimePoint = Diary::TimePoint;

    // The statements, exactly (the range statement has two blanks after BETWEEN).
    static constexpr const char* PROBE = "SELECT * FROM Diary";
    static constexpr const char* RANGE_READ =
        "SELECT * FROM Diary WHERE userId = ? AND time BETWEEN  ? AND ?";
    static constexpr const char* ACCOUNT_ROWS = "SELECT * FROM Diary WHERE userId = ?";
    // The range read is by account and time.
    static constexpr const char* INDEX = "CREATE INDEX IF NOT EXISTS DiaryUserIdTime ON Diary (userId, time)";
    static constexpr const char* ASIDE_PREFIX = "Diary_aside_";

    // What a repair did.
    struct RepairResult {
        bool rebuilt = false; // a fresh table now stands under the name Diary
        int copied = 0;       // rows carried into it
        int left = 0;         // rows that could not be carried
        std::string keptIn;   // the aside table still holding old rows; empty when dropped
    };

    explicit DiaryTable(foundation::LocalDatabase& db);

    // Probes the table once per run (again after any failure) and creates it when missing.
    void EnsureTable();
    // The account's rows with time in [lower, upper], table order; empty when the read fails
    // (the failure is logged).
    std::vector<Diary> ReadRange(const std::string& userId, TimePoint lower, TimePoint upper);
    // The account's rows. A failed read repairs the table and reads again; nullopt when that
    // fails too (logged).
    std::optional<std::vector<Diary>> ReadAccountRows(const std::string& userId);
    // A new entry: a refused insert repairs the table and inserts again; throws the second
    // failure. A uid that is already the same account's row counts as saved.
    void InsertNew(const Diary& diary);
    // What became of an entry from the backend.
    enum class BackendCopy {
        Inserted,
        UidHeld, // a row with its uid is there already, perhaps under another account
        Refused, // the table refuses it even after a repair
    };
    // An entry from the backend; anything but Inserted is logged.
    BackendCopy InsertFromBackend(const Diary& diary, bool& repairedOnce);
    // True once after a repair that kept old rows aside (or failed after renaming the table), so
    // the caller knows the table may lack rows it had.
    bool TakeRowsLeftAside();

    // Renames the table aside, makes a new one and copies every readable row back.
    RepairResult Repair(const std::string& reason);

    foundation::LocalDatabase& Database() { return db; }

private:
    bool HasTable(const std::string& name);
    bool HoldsRowOf(const std::string& uid, const std::string& userId);
    void CreateWithIndex();

    foundation::LocalDatabase& db;
    bool ready = false;
    bool rowsLeftAside = false;
};

} // namespace diary
