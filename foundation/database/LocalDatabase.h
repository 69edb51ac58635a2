#pragma once

#include "foundation/database/DbRow.h"
#include "foundation/database/DbRowView.h"
#include "foundation/database/DbValue.h"
#include "foundation/database/LocalDatabaseError.h"
#include "foundation/database/TableRecord.h"
#include "foundation/database/TableSchema.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace foundation {

// The device's SQLite database file. Every value goes in as a bound parameter of a prepared
// statement; statement texts and table and column names come from code (names are checked to be
// plain identifiers), so no value can change a statement. One statement per text: a text with
// a second statement is refused. Failures throw LocalDatabaseError. Main thread only.
class LocalDatabase {
public:
    // Opens (creating) the file, the user's alone (0600); throws LocalDatabaseError when it cannot.
    static std::unique_ptr<LocalDatabase> Open(const std::filesystem::path& file);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // "CREATE TABLE IF NOT EXISTS" with the schema's columns.
    void CreateTable(const TableSchema& schema);
    // "DROP TABLE IF EXISTS <name>".
    void DropTable(const std::string& tableName);
    // One row, values in the schema's column order.
    void Insert(const TableSchema& schema, const std::vector<DbValue>& values);
    // A statement without result rows, its parameters bound in order.
    void Execute(const std::string& sql, const std::vector<DbValue>& parameters = {});
    std::vector<DbRow> QueryRows(const std::string& sql, const std::vector<DbValue>& parameters = {});
    // The same rows handed to read one by one in place, each valid only during its call.
    void ReadRows(const std::string& sql, const std::vector<DbValue>& parameters,
                  const std::function<void(const DbRowView&)>& read);

    template <TableRecord R> void CreateTable() { CreateTable(R::Schema()); }
    template <TableRecord R> void DropTable() { DropTable(R::Schema().name); }
    template <TableRecord R> void Insert(const R& record) { Insert(R::Schema(), record.ToRow()); }
    // All rows in one transaction: either every row is added or none.
    template <TableRecord R> void InsertAll(const std::vector<R>& records);
    template <TableRecord R> std::vector<R> Query(const std::string& sql, const std::vector<DbValue>& parameters = {});

    // The storage form of a date-time: local wall time "YYYY-MM-DD HH:MM:SS.ffffff".
    static std::string DateTimeText(DbDateTime time);
    // The reverse; throws LocalDatabaseError on text of another form.
    static DbDateTime ParseDateTime(const std::string& text);
    static bool IsPlainIdentifier(const std::string& name);

private:
    explicit LocalDatabase(sqlite3* handle, std::filesystem::path path) : db(handle), path(std::move(path)) {}
    void Begin();
    void Commit();
    void Rollback();
    std::string InsertStatement(const TableSchema& schema) const;

    sqlite3* db = nullptr;
    std::filesystem::path path;
};

template <TableRecord R> void LocalDatabase::InsertAll(const std::vector<R>& records) {
    Begin();
    try {
        for (const R& record : records) {
            Insert(record);
        }
    } catch (...) {
        Rollback();
        throw;
    }
    Commit();
}

template <TableRecord R>
std::vector<R> LocalDatabase::Query(const std::string& sql, const std::vector<DbValue>& parameters) {
    std::vector<R> records;
    for (const DbRow& row : QueryRows(sql, parameters)) {
        records.push_back(R::FromRow(row));
    }
    return records;
}

} // namespace foundation
