#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend::store {

class Database;

// One prepared statement with bound parameters (1-based, as SQLite counts). It holds the
// database's lock for its lifetime, so a statement never runs inside another thread's
// transaction. Errors throw DatabaseError.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& BindBlob(int index, const void* data, std::size_t size);
    Statement& BindNull(int index);
    // Binds the value of column of row's current row, whatever its type (copying between files).
    Statement& BindColumnOf(int index, const Statement& row, int column);

    // Advances; true while a row is available.
    bool Step();
    // Steps to the end (for statements without rows); returns the changed row count.
    int Execute();
    // Clears the result and the bindings so the statement can run again.
    void Reset();

    int ColumnCount() const;
    bool IsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;
    // The same without a copy: valid until the next Step, Reset or the statement's end.
    std::string_view ColumnView(int column) const;

private:
    friend class Database;
    Statement(Database& database, std::string_view sql);
    void Check(int code) const;

    Database* database = nullptr;
    sqlite3_stmt* handle = nullptr;
    std::vector<sqlite3_stmt*>* slot = nullptr;   // where handle goes back to
    std::unique_lock<std::recursive_mutex> lock;
};

} // namespace backend::store
