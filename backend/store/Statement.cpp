/*
 * Wraps a SQLite statement from preparation to its return to the database's cache. The constructor
 * takes the lock, then reuses a cached handle or prepares a new one; the destructor hands the
 * handle back. In between, callers bind, step and read columns, with a Reset before another run.
 * Errors from binding and stepping go through Check, which throws with the SQL text added.
 */
#include "backend/store/Statement.h"

#include "backend/store/Database.h"
#include "backend/store/DatabaseError.h"

#include <sqlite3.h>

namespace backend::store {

Statement::Statement(Database& databaseValue, std::string_view sql)
    : database(&databaseValue), lock(databaseValue.mutex) {
    handle = database->TakeCached(sql, slot);
    if (handle) return;
    int code = sqlite3_prepare_v2(database->handle, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    if (code != SQLITE_OK) {
        // Copied into a string because SQLite owns the buffer and later calls on the connection
        // may overwrite it.
        std::string message = sqlite3_errmsg(database->handle);
        sqlite3_finalize(handle);
        handle = nullptr;
        throw DatabaseError(sqlite3_extended_errcode(database->handle), message + " in: " + std::string(sql));
    }
}

Statement::Statement(Statement&& other) noexcept
    : database(other.database), handle(other.handle), slot(other.slot), lock(std::move(other.lock)) {
    // A null handle keeps the moved-from object's destructor from returning the same handle a
    // second time.
    other.handle = nullptr;
}

Statement::~Statement() {
    // Still locked here: the lock member is released after this body.
    if (handle) database->ReturnCached(handle, slot);
}

void Statement::Check(int code) const {
    if (code == SQLITE_OK) return;
    throw DatabaseError(sqlite3_extended_errcode(database->handle),
                        std::string(sqlite3_errmsg(database->handle)) + " in: " + sqlite3_sql(handle));
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(handle, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(handle, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so text may be a temporary.
    Check(sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::BindBlob(int index, const void* data, std::size_t size) {
    Check(sqlite3_bind_blob64(handle, index, data, size, SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindNull(int index) {
    Check(sqlite3_bind_null(handle, index));
    return *this;
}

Statement& Statement::BindColumnOf(int index, const Statement& row, int column) {
    Check(sqlite3_bind_value(handle, index, sqlite3_column_value(row.handle, column)));
    return *this;
}

bool Statement::Step() {
    int code = sqlite3_step(handle);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Check(code);
    return false;
}

int Statement::Execute() {
    while (Step()) {
    }
    // SQLite keeps this count per connection, from the last finished INSERT, UPDATE or DELETE;
    // other statements leave the earlier count in place.
    return sqlite3_changes(database->handle);
}

void Statement::Reset() {
    // sqlite3_reset repeats the error of the last step, which Step has already thrown, so its
    // result is ignored. It keeps the bindings, hence the second call.
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
}

int Statement::ColumnCount() const { return sqlite3_column_count(handle); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(handle, column) == SQLITE_NULL; }

std::int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(handle, column); }

double Statement::ColumnDouble(int column) const { return sqlite3_column_double(handle, column); }

std::string Statement::ColumnText(int column) const {
    // Order matters: sqlite3_column_text may convert the value to text, and sqlite3_column_bytes
    // then gives the length of that text. NULL yields a null pointer and so an empty string;
    // IsNull tells the two apart.
    const unsigned char* text = sqlite3_column_text(handle, column);
    int size = sqlite3_column_bytes(handle, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

std::string_view Statement::ColumnView(int column) const {
    const unsigned char* text = sqlite3_column_text(handle, column);
    int size = sqlite3_column_bytes(handle, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string_view();
}

} // namespace backend::store
