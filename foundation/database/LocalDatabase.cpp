/*
 * Runs SQL against one SQLite connection. Execute, QueryRows and ReadRows share one path: a local
 * Statement compiles the text, binds the parameters, steps through the rows and finalises itself
 * on return or exception. The table methods build their SQL from a checked schema and pass it to
 * Execute. Date-times cross the boundary as text, written by DateTimeText while binding and turned
 * back by ParseDateTime when a row is read.
 */
#include "foundation/database/LocalDatabase.h"

#include "platform/runtime/AppPrivateFiles.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <ctime>

namespace foundation {

namespace {
// Call this before any other SQLite call on the connection, since the next call may replace the
// message that sqlite3_errmsg returns. Without a connection only the general text for the code is
// available.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& what) {
    std::string message = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    throw LocalDatabaseError(code, message);
}

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db(db) {
        const char* tail = nullptr;
        int code = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &statement, &tail);
        if (code != SQLITE_OK) {
            Fail(db, code, "preparing \"" + sql + "\"");
        }
        // SQLite compiles just the first statement and leaves tail at the rest. "DELETE FROM a; "
        // passes, as only a space remains, while "DELETE FROM a; DROP TABLE a" is refused at the
        // second D.
        for (; tail && *tail; ++tail) {
            if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
                // The destructor does not run for an object whose constructor throws, so the
                // statement is released by hand.
                sqlite3_finalize(statement);
                throw LocalDatabaseError(SQLITE_MISUSE, "one statement per text: \"" + sql + "\"");
            }
        }
        // Empty text or a lone comment compiles without an error but yields a null statement.
        if (!statement) {
            throw LocalDatabaseError(SQLITE_MISUSE, "no statement in \"" + sql + "\"");
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The count must match exactly, because SQLite would silently treat an unbound parameter as
    // NULL.
    void Bind(const std::vector<DbValue>& parameters) {
        int expected = sqlite3_bind_parameter_count(statement);
        if (expected != static_cast<int>(parameters.size())) {
            throw LocalDatabaseError(SQLITE_RANGE, "the statement takes " + std::to_string(expected) +
                                                       " parameters, " + std::to_string(parameters.size()) + " given");
        }
        for (size_t i = 0; i < parameters.size(); ++i) {
            // SQLite numbers parameters from 1, so parameters[0] goes to index 1.
            int index = static_cast<int>(i) + 1;
            int code = std::visit(
                [&](const auto& value) -> int {
                    using V = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, std::monostate>) {
                        return sqlite3_bind_null(statement, index);
                    } else if constexpr (std::is_same_v<V, std::int64_t>) {
                        return sqlite3_bind_int64(statement, index, value);
                    } else if constexpr (std::is_same_v<V, double>) {
                        return sqlite3_bind_double(statement, index, value);
                    } else if constexpr (std::is_same_v<V, std::string>) {
                        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                                 SQLITE_TRANSIENT);
                    } else {
                        // This text is gone before Step runs, so SQLITE_TRANSIENT is needed to
                        // make SQLite take its own copy.
                        std::string text = LocalDatabase::DateTimeText(value);
                        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                                 SQLITE_TRANSIENT);
                    }
                },
                parameters[i]);
            if (code != SQLITE_OK) {
                Fail(db, code, "binding parameter " + std::to_string(index));
            }
        }
    }

    // True while there is a row.
    bool Step() {
        int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            return true;
        }
        if (code == SQLITE_DONE) {
            return false;
        }
        // Other codes, such as a broken constraint or a locked file, end in an exception, so a
        // false result means the statement ran to its end.
        Fail(db, code, std::string("running \"") + sqlite3_sql(statement) + "\"");
    }

    // Lent to DbRowView for reading; the Statement keeps ownership and finalises it.
    sqlite3_stmt* Handle() const { return statement; }

    // Copies the values out, so the row stays usable after the next Step and after the statement
    // is gone. Column names that occur twice collapse into one entry holding the last value.
    DbRow Row() const {
        DbRow row;
        int count = sqlite3_column_count(statement);
        for (int i = 0; i < count; ++i) {
            std::string name = sqlite3_column_name(statement, i);
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: row.Set(name, static_cast<std::int64_t>(sqlite3_column_int64(statement, i))); break;
            case SQLITE_FLOAT: row.Set(name, sqlite3_column_double(statement, i)); break;
            case SQLITE_NULL: row.Set(name, std::monostate{}); break;
            default: {
                // Text and blobs both become strings. The text is fetched before its size, because
                // fetching may convert the value and change its length.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                int size = sqlite3_column_bytes(statement, i);
                row.Set(name, std::string(text ? text : "", static_cast<size_t>(size)));
            }
            }
        }
        return row;
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
};

// Date-times share TEXT with strings, so the declared type in the file does not tell them apart.
const char* SqlType(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text:
    case ColumnType::DateTime: return "TEXT";
    }
    return "TEXT";
}

// Names cannot be bound as parameters and are joined into the SQL, so they must pass this check
// before any statement is built from them.
void RequireIdentifier(const std::string& name) {
    if (!LocalDatabase::IsPlainIdentifier(name)) {
        throw LocalDatabaseError(SQLITE_MISUSE, "\"" + name + "\" is not a plain table or column name");
    }
}

void RequireSchema(const TableSchema& schema) {
    RequireIdentifier(schema.name);
    if (schema.columns.empty()) {
        throw LocalDatabaseError(SQLITE_MISUSE, "table \"" + schema.name + "\" has no columns");
    }
    for (const TableColumn& column : schema.columns) {
        RequireIdentifier(column.name);
    }
}
} // namespace

std::unique_ptr<LocalDatabase> LocalDatabase::Open(const std::filesystem::path& file) {
    // SQLite would make it 0644; its journals take the file's mode.
    try {
        // The file must exist with its mode set before SQLite opens it, so this step comes first.
        platform::runtime::AppPrivateFiles::OwnFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw LocalDatabaseError(SQLITE_CANTOPEN, "opening " + file.string() + ": " + error.code().message());
    }
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. Its message has to be read
        // before the handle is closed, and closing a null handle does nothing.
        std::string message = "opening " + file.string() + ": " + (handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code));
        sqlite3_close(handle);
        throw LocalDatabaseError(code, message);
    }
    // From here on errors carry the detailed code: a duplicate primary key gives
    // SQLITE_CONSTRAINT_PRIMARYKEY (1555) instead of SQLITE_CONSTRAINT (19). Code that compares
    // ResultCode() with a primary code must mask it first: 1555 & 0xff is 19.
    sqlite3_extended_result_codes(handle, 1);
    return std::unique_ptr<LocalDatabase>(new LocalDatabase(handle, file));
}

LocalDatabase::~LocalDatabase() {
    sqlite3_close_v2(db);
}

// "user_2" passes; "2user", "a b" and the empty name fail. A double quote is refused too, so a
// name cannot end the quoted identifier it is placed in.
bool LocalDatabase::IsPlainIdentifier(const std::string& name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
        return false;
    }
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

// An existing table of that name is left as it is, even when its columns differ from the schema.
// At most one column may be marked as primary key, since SQLite refuses a second PRIMARY KEY
// clause.
void LocalDatabase::CreateTable(const TableSchema& schema) {
    RequireSchema(schema);
    std::string sql = "CREATE TABLE IF NOT EXISTS \"" + schema.name + "\" (";
    for (size_t i = 0; i < schema.columns.size(); ++i) {
        const TableColumn& column = schema.columns[i];
        // An integer key "id" and a text "name" give ("id" INTEGER PRIMARY KEY, "name" TEXT).
        sql += (i ? ", \"" : "\"") + column.name + "\" " + SqlType(column.type);
        if (column.primaryKey) {
            sql += " PRIMARY KEY";
        }
    }
    sql += ")";
    Execute(sql);
}

void LocalDatabase::DropTable(const std::string& tableName) {
    RequireIdentifier(tableName);
    Execute("DROP TABLE IF EXISTS \"" + tableName + "\"");
}

// Names and marks are built in one loop, so the n-th value bound belongs to the n-th schema
// column. Table "t" with columns "a" and "b" gives INSERT INTO "t" ("a", "b") VALUES (?, ?).
std::string LocalDatabase::InsertStatement(const TableSchema& schema) const {
    RequireSchema(schema);
    std::string names;
    std::string marks;
    for (size_t i = 0; i < schema.columns.size(); ++i) {
        names += (i ? ", \"" : "\"") + schema.columns[i].name + "\"";
        marks += i ? ", ?" : "?";
    }
    return "INSERT INTO \"" + schema.name + "\" (" + names + ") VALUES (" + marks + ")";
}

void LocalDatabase::Insert(const TableSchema& schema, const std::vector<DbValue>& values) {
    // Checked ahead of Bind so that the error names the table.
    if (values.size() != schema.columns.size()) {
        throw LocalDatabaseError(SQLITE_RANGE, "table \"" + schema.name + "\" has " +
                                                   std::to_string(schema.columns.size()) + " columns, " +
                                                   std::to_string(values.size()) + " values given");
    }
    Execute(InsertStatement(schema), values);
}

void LocalDatabase::Execute(const std::string& sql, const std::vector<DbValue>& parameters) {
    Statement statement(db, sql);
    statement.Bind(parameters);
    // Stepping is what runs the statement; rows it may return are dropped.
    while (statement.Step()) {
    }
}

std::vector<DbRow> LocalDatabase::QueryRows(const std::string& sql, const std::vector<DbValue>& parameters) {
    Statement statement(db, sql);
    statement.Bind(parameters);
    std::vector<DbRow> rows;
    while (statement.Step()) {
        rows.push_back(statement.Row());
    }
    return rows;
}

// One view serves the whole query because it reads whichever row the statement stands on, and its
// column names are looked up just once. An exception from read stops the query and passes to the
// caller.
void LocalDatabase::ReadRows(const std::string& sql, const std::vector<DbValue>& parameters,
                             const std::function<void(const DbRowView&)>& read) {
    Statement statement(db, sql);
    statement.Bind(parameters);
    const DbRowView row(statement.Handle());
    while (statement.Step()) {
        read(row);
    }
}

// SQLite does not nest BEGIN. InsertAll calls this outside its try block, so when a transaction is
// already open the call throws and that transaction is not rolled back.
void LocalDatabase::Begin() {
    Execute("BEGIN");
}

void LocalDatabase::Commit() {
    Execute("COMMIT");
}

// Errors are swallowed so that InsertAll can rethrow the failure that caused the rollback.
void LocalDatabase::Rollback() {
    try {
        Execute("ROLLBACK");
    } catch (const LocalDatabaseError&) {
        // The failed statement may have ended the transaction already.
    }
}

std::string LocalDatabase::DateTimeText(DbDateTime time) {
    using namespace std::chrono;
    auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
    auto seconds = micros / 1'000'000;
    auto fraction = micros % 1'000'000;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 microsecond splits
    // into 0 seconds and -1, which becomes -1 second and 999999 microseconds.
    if (fraction < 0) {
        fraction += 1'000'000;
        seconds -= 1;
    }
    std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    char text[96];
    // Zero padding keeps the width at 26 for four-digit years, which text ordering and
    // ParseDateTime rely on; 5 microseconds print as .000005.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%06lld", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<long long>(fraction));
    return text;
}

DbDateTime LocalDatabase::ParseDateTime(const std::string& text) {
    std::tm local{};
    long long fraction = 0;
    int consumed = 0;
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%6lld%n", &local.tm_year, &local.tm_mon,
                             &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &fraction, &consumed);
    // The scan alone is too lenient: it would take a one-digit month, or read ".5" as 5
    // microseconds. Requiring seven fields, no trailing text and 26 characters rules out such
    // short forms.
    if (fields != 7 || consumed != static_cast<int>(text.size()) || text.size() != 26) {
        throw LocalDatabaseError(SQLITE_MISMATCH, "\"" + text + "\" is not a stored date-time");
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative flag makes mktime work out whether daylight saving time applied on that date; the
    // stored text does not say.
    local.tm_isdst = -1;
    std::time_t whole = std::mktime(&local);
    return DbDateTime(std::chrono::seconds(whole)) + std::chrono::microseconds(fraction);
}

} // namespace foundation
