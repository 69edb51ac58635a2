/*
 * Rebuilds a damaged SQLite store by copying its readable rows into a new file and then swapping
 * the two by rename. Recover reads the schema, creates the tables, copies each one with CopyScan
 * and creates the indexes, with all writes in one transaction on the new file. A table whose
 * forward scan fails is scanned again from its far end, and both scans add to the same report
 * entry. No store file is moved until the new one passes its integrity check, so an earlier
 * failure leaves the damaged file in its place.
 */
#include "backend/store/StoreRecovery.h"

#include "backend/store/Database.h"
#include "backend/store/DatabaseError.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <optional>

namespace backend::store {

namespace fs = std::filesystem;

namespace {

// SQLite finds these files by the database's name plus the suffix, so they must be renamed or
// removed along with it.
constexpr const char* JOURNAL_SUFFIXES[] = {"-wal", "-shm"};

struct SchemaEntry {
    std::string type;
    std::string name;
    std::string sql;
};

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Makes a name usable as an SQL identifier: a"b becomes "a""b", so a quote inside a name does not
// end the identifier early.
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The tables and indexes the damaged file declares, as far as they can be read. Only plain
// CREATE TABLE and CREATE INDEX text is taken, so nothing else stored in the file ever runs.
std::vector<SchemaEntry> ReadSchema(Database& damaged) {
    std::vector<SchemaEntry> entries;
    try {
        Statement select = damaged.Prepare(
            "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
        while (select.Step()) {
            SchemaEntry entry{select.ColumnText(0), select.ColumnText(1), select.ColumnText(2)};
            const std::string sql = Upper(entry.sql);
            // rfind with position 0 is a prefix test. A virtual table also has type table, but its
            // CREATE VIRTUAL TABLE text fails the test.
            const bool table = entry.type == "table" && sql.rfind("CREATE TABLE ", 0) == 0;
            const bool index = entry.type == "index" &&
                               (sql.rfind("CREATE INDEX ", 0) == 0 || sql.rfind("CREATE UNIQUE INDEX ", 0) == 0);
            if (table || index) entries.push_back(std::move(entry));
        }
    } catch (const DatabaseError& error) {
        // A read that fails part way keeps the entries found so far; only an empty list ends the
        // recovery.
        if (entries.empty()) {
            throw DatabaseError(error.SqliteCode(), "The list of tables in " + damaged.File().string() +
                                                        " cannot be read (" + error.what() + "); nothing can be recovered.");
        }
    }
    return entries;
}

// The ORDER BY that walks the table from its far end.
std::string Backwards(Database& damaged, const SchemaEntry& table) {
    // A WITHOUT ROWID table is stored in primary key order, so its key columns are reversed
    // instead: PRIMARY KEY(a, b) gives ORDER BY "a" DESC, "b" DESC.
    if (Upper(table.sql).find("WITHOUT ROWID") == std::string::npos) return " ORDER BY rowid DESC";
    std::map<int, std::string> key;   // position in the primary key -> column
    Statement info = damaged.Prepare("SELECT name, pk FROM pragma_table_info(?1)");
    info.Bind(1, table.name);
    while (info.Step()) {
        if (info.ColumnInt(1) > 0) key[static_cast<int>(info.ColumnInt(1))] = info.ColumnText(0);
    }
    std::string order;
    for (const auto& [position, column] : key) order += (order.empty() ? " ORDER BY " : ", ") + Quoted(column) + " DESC";
    return order;
}

// Copies the rows of one scan until its end or the first read that fails; false for a failed read.
bool CopyScan(Database& damaged, Database& fresh, const std::string& selectSql, StoreRecovery::Table& report) {
    Statement select = damaged.Prepare(selectSql);
    std::optional<Statement> insert;
    while (true) {
        try {
            if (!select.Step()) return true;
        } catch (const DatabaseError&) {
            // A failed read ends the scan, unlike a failed insert below, which costs only its own
            // row.
            return false;
        }
        if (!insert) {
            // OR IGNORE skips a row whose primary or unique key is already there, such as one the
            // first scan copied; Execute then adds 0 to copied. Three columns give
            // VALUES(?1,?2,?3).
            std::string sql = "INSERT OR IGNORE INTO " + Quoted(report.name) + " VALUES(";
            for (int i = 1; i <= select.ColumnCount(); ++i) sql += (i > 1 ? ",?" : "?") + std::to_string(i);
            insert.emplace(fresh.Prepare(sql + ")"));
        }
        try {
            for (int i = 0; i < select.ColumnCount(); ++i) insert->BindColumnOf(i + 1, select, i);
            report.copied += insert->Execute();
        } catch (const DatabaseError&) {
            ++report.refused;
        }
        insert->Reset();
    }
}

std::string TimeSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw DatabaseError(SQLITE_CANTOPEN, "Cannot move " + from.string() + " to " + to.string() + ": " + error.message());
}

void RemoveWithJournal(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const char* suffix : JOURNAL_SUFFIXES) fs::remove(file.string() + suffix, ignored);
}

} // namespace

StoreRecovery::Report StoreRecovery::Recover(const fs::path& file) {
    Report report;
    const fs::path freshFile = file.string() + ".recovering";
    // Leftovers of an interrupted run would make CREATE TABLE fail on tables that already exist.
    RemoveWithJournal(freshFile);
    try {
        Database damaged(file, Database::Access::ReadOnly);
        const std::vector<SchemaEntry> schema = ReadSchema(damaged);
        Database fresh(freshFile);
        fresh.Transaction([&] {
            for (const SchemaEntry& entry : schema) {
                if (entry.type == "table") fresh.ExecuteScript(entry.sql);
            }
            for (const SchemaEntry& entry : schema) {
                if (entry.type != "table") continue;
                Table table{entry.name};
                const std::string select = "SELECT * FROM " + Quoted(entry.name);
                if (!CopyScan(damaged, fresh, select, table)) {
                    table.damaged = true;
                    // The result is not needed, since damaged is already set. Copied and refused
                    // rows add to the counts of the first scan.
                    CopyScan(damaged, fresh, select + Backwards(damaged, entry), table);
                }
                report.tables.push_back(table);
            }
            // Built after the copying, so each index is filled in one pass instead of row by row.
            for (const SchemaEntry& entry : schema) {
                if (entry.type == "index") fresh.ExecuteScript(entry.sql);
            }
        });
        const std::string check = fresh.IntegrityCheck();
        if (check != "ok") throw DatabaseError(SQLITE_CORRUPT, "The recovered store fails its check: " + check);
    } catch (...) {
        // Unwinding has already closed both databases here, so the new file can be deleted and the
        // error passed on unchanged.
        RemoveWithJournal(freshFile);
        throw;
    }
    // Both closed: the damaged file moves aside with its journal, which keeps it readable as it
    // was, and the fresh one (with whatever journal its close left) takes its place.
    report.keptAs = file.string() + ".damaged-" + TimeSuffix();
    Move(file, report.keptAs);
    // The old journal has to leave before the new file arrives, or SQLite would pair it with the
    // fresh store. The suffix stays last in the new name, so the journal still belongs to the file
    // set aside.
    for (const char* suffix : JOURNAL_SUFFIXES) {
        if (fs::exists(file.string() + suffix)) Move(file.string() + suffix, report.keptAs.string() + suffix);
    }
    for (const char* suffix : JOURNAL_SUFFIXES) {
        if (fs::exists(freshFile.string() + suffix)) Move(freshFile.string() + suffix, file.string() + suffix);
    }
    // Last, so the store's name reappears only when its journal is in place.
    Move(freshFile, file);
    return report;
}

} // namespace backend::store
