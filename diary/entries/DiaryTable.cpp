/*
 * Keeps diary entries in the local SQLite table Diary and rebuilds that table when its layout no
 * longer fits the record. EnsureTable probes or creates it and sets ready; failed reads and
 * repairs clear ready, so the next EnsureTable probes again. Only InsertNew calls EnsureTable
 * itself. Repair moves the old table aside, creates a new one and copies back what it can, and
 * rowsLeftAside remembers rows that stayed behind until TakeRowsLeftAside collects the flag.
 */
#include "diary/entries/DiaryTable.h"

#include "foundation/database/LocalDatabase.h"
#include "foundation/database/TableRowCopy.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/runtime/Log.h"

#include <sqlite3.h>

#include <exception>
#include <utility>

namespace diary {

namespace {
using platform::runtime::Log;

std::string MessageOf(const std::exception& error) {
    return error.what();
}

// The uid is held already; any other refusal (a missing column, NOT NULL of an old layout) means
// the table's layout is not the record's.
bool IsUidTaken(const foundation::LocalDatabaseError& error) {
    // SQLite reports a primary key clash and a unique index clash under separate extended codes,
    // so both are tested.
    return error.ResultCode() == SQLITE_CONSTRAINT_PRIMARYKEY ||
           error.ResultCode() == SQLITE_CONSTRAINT_UNIQUE;
}

// Each row straight into its record, with no row map in between.
std::vector<Diary> ReadDiaries(foundation::LocalDatabase& db, const std::string& sql,
                               const std::vector<foundation::DbValue>& parameters) {
    std::vector<Diary> entries;
    db.ReadRows(sql, parameters, [&entries](const foundation::DbRowView& row) { entries.push_back(Diary::FromRow(row)); });
    return entries;
}
} // namespace

DiaryTable::DiaryTable(foundation::LocalDatabase& db) : db(db) {}

void DiaryTable::EnsureTable() {
    if (ready) {
        return;
    }
    try {
        // A probe that throws is taken as a missing table. If creating it then fails, the
        // exception reaches the caller and ready stays false.
        db.QueryRows(PROBE);
    } catch (const std::exception&) {
        CreateWithIndex();
        ready = true;
        return;
    }
    try {
        db.Execute(INDEX);
    } catch (const std::exception& error) {
        // A table of another layout: reads will fail and lead to a repair.
        Log::Warning("Diary: no index on the table: " + MessageOf(error));
    }
    ready = true;
}

void DiaryTable::CreateWithIndex() {
    db.CreateTable<Diary>();
    db.Execute(INDEX);
}

std::vector<Diary> DiaryTable::ReadRange(const std::string& userId, TimePoint lower, TimePoint upper) {
    try {
        // The bounds arrive as local time and are compared as universal moments.
        return ReadDiaries(db, RANGE_READ, {userId, foundation::DeviceClock::ToUniversal(lower),
                                        foundation::DeviceClock::ToUniversal(upper)});
    } catch (const std::exception& error) {
        ready = false;
        Log::Error("Diary: the range read failed, asking the backend: " + MessageOf(error));
        // A failed read looks the same to the caller as a span without entries.
        return {};
    }
}

std::optional<std::vector<Diary>> DiaryTable::ReadAccountRows(const std::string& userId) {
    try {
        return ReadDiaries(db, ACCOUNT_ROWS, {userId});
    } catch (const std::exception& error) {
        // Repair logs its own failures instead of throwing them, so the second read below is still
        // tried.
        Repair("reading the account's rows failed: " + MessageOf(error));
    }
    try {
        return ReadDiaries(db, ACCOUNT_ROWS, {userId});
    } catch (const std::exception& error) {
        ready = false;
        Log::Error("Diary: the account's rows cannot be read after a repair: " + MessageOf(error));
        // No value means the rows are unreadable; an empty list means the account has none.
        return std::nullopt;
    }
}

void DiaryTable::InsertNew(const Diary& diary) {
    EnsureTable();
    try {
        db.Insert(diary);
        return;
    } catch (const foundation::LocalDatabaseError& error) {
        // A repeated save of the same entry thus succeeds without a second row. A uid held by
        // another account's row does not count as saved and goes on to the repair.
        if (IsUidTaken(error) && HoldsRowOf(diary.uid, diary.userId)) {
            return; // already saved
        }
        Repair("inserting a new entry failed: " + MessageOf(error));
    } catch (const std::exception& error) {
        Repair("inserting a new entry failed: " + MessageOf(error));
    }
    db.Insert(diary); // a second failure is the caller's error
}

// The caller passes the same repairedOnce for a whole batch, which limits it to one repair. If
// three entries are refused for the layout, the first repairs and retries; the others, if still
// refused, return Refused at once.
DiaryTable::BackendCopy DiaryTable::InsertFromBackend(const Diary& diary, bool& repairedOnce) {
    try {
        db.Insert(diary);
        return BackendCopy::Inserted;
    } catch (const foundation::LocalDatabaseError& error) {
        if (IsUidTaken(error)) {
            Log::Error("Diary: entry " + diary.uid +
                       " is already held under another row; not copied: " + MessageOf(error));
            return BackendCopy::UidHeld;
        }
        if (repairedOnce) {
            Log::Error("Diary: entry " + diary.uid + " not copied to the table: " + MessageOf(error));
            return BackendCopy::Refused;
        }
        repairedOnce = true;
        Repair("copying entry " + diary.uid + " failed: " + MessageOf(error));
    } catch (const std::exception& error) {
        Log::Error("Diary: entry " + diary.uid + " not copied to the table: " + MessageOf(error));
        return BackendCopy::Refused;
    }
    try {
        db.Insert(diary);
        return BackendCopy::Inserted;
    } catch (const std::exception& error) {
        Log::Error("Diary: entry " + diary.uid +
                   " not copied to the table after a repair: " + MessageOf(error));
        // The repair may have copied back a row with this uid, so the retry can fail for a
        // different reason than the first insert did.
        const auto* refusal = dynamic_cast<const foundation::LocalDatabaseError*>(&error);
        return refusal && IsUidTaken(*refusal) ? BackendCopy::UidHeld : BackendCopy::Refused;
    }
}

bool DiaryTable::TakeRowsLeftAside() {
    // Reading clears the flag, so each report of rows left aside is handed out once.
    return std::exchange(rowsLeftAside, false);
}

DiaryTable::RepairResult DiaryTable::Repair(const std::string& reason) {
    ready = false;
    RepairResult result;
    Log::Error("Diary: repairing the table (" + reason + ")");
    bool renamed = false;
    try {
        std::string aside;
        if (HasTable("Diary")) {
            // Takes the first free number: with 1 and 2 in use from earlier repairs, the table
            // gets 3, and no older copy is overwritten.
            for (int n = 1; aside.empty(); ++n) {
                std::string candidate = ASIDE_PREFIX + std::to_string(n);
                if (!HasTable(candidate)) {
                    aside = candidate;
                }
            }
            // Names come from code only; the rename keeps every row of the broken table.
            db.Execute("ALTER TABLE Diary RENAME TO " + aside);
            renamed = true;
            // The index went with the renamed table; the new table gets its own.
            db.Execute("DROP INDEX IF EXISTS DiaryUserIdTime");
        }
        CreateWithIndex();
        result.rebuilt = true;
        // Set before the copy, because the new table is usable even when the old rows cannot be
        // brought over.
        ready = true;
        if (aside.empty()) {
            return result;
        }
        std::vector<foundation::DbRow> rows;
        try {
            rows = db.QueryRows("SELECT * FROM " + aside);
        } catch (const std::exception& error) {
            result.keptIn = aside;
            rowsLeftAside = true;
            Log::Error("Diary: the old rows cannot be read; they stay in " + aside + ": " + MessageOf(error));
            return result;
        }
        foundation::RowCopyResult copy = foundation::CopyReadableRows<Diary>(db, rows);
        result.copied = copy.copied;
        result.left = copy.left;
        // The old table is dropped only when no row was left. With 9 of 10 copied, it stays whole,
        // including the 9 that now also stand in Diary.
        if (result.left == 0) {
            db.DropTable(aside);
        } else {
            result.keptIn = aside;
            rowsLeftAside = true;
            Log::Error("Diary: " + std::to_string(result.left) + " of " + std::to_string(rows.size()) +
                       " rows could not be copied back; they stay in " + aside);
        }
    } catch (const std::exception& error) {
        // A failure after the rename means old rows may be missing from Diary. The "or" keeps an
        // earlier flag that has not been collected yet.
        rowsLeftAside = rowsLeftAside || renamed;
        Log::Error("Diary: the repair failed: " + MessageOf(error));
    }
    return result;
}

bool DiaryTable::HasTable(const std::string& name) {
    return !db.QueryRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).empty();
}

bool DiaryTable::HoldsRowOf(const std::string& uid, const std::string& userId) {
    try {
        for (const Diary& row : ReadDiaries(db, "SELECT * FROM Diary WHERE uid = ?", {uid})) {
            if (row.userId == userId) {
                return true;
            }
        }
    } catch (const std::exception&) {
    }
    // A failed lookup also ends here and counts as not held, which sends InsertNew to the repair.
    return false;
}

} // namespace diary
