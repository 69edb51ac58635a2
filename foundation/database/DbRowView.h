#pragma once

#include "foundation/database/DbValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace foundation {

// The current row of a running query, read in place by column: what DbRow holds, without a map
// or a copy per row. The same reading rules and failures as DbRow (a missing column or a value of
// another kind throws LocalDatabaseError). Valid only inside the callback that received it.
class DbRowView {
public:
    explicit DbRowView(sqlite3_stmt* statement) : statement(statement) {}

    // A column of the result, found by name; index -1 when the result has none (reading it throws).
    struct Column {
        int index = -1;
        const char* name = "";
    };
    Column Find(const char* name) const;

    bool IsNull(Column column) const;
    std::string Text(Column column) const;
    // Text or NULL (empty) without a copy: valid until the next row.
    std::string_view TextView(Column column) const;
    std::int64_t Int(Column column) const;
    double Double(Column column) const;
    // True when the column holds text (a date-time's storage form); false for any other kind.
    bool HoldsText(Column column) const;
    DbDateTime DateTime(Column column) const;

private:
    int TypeOf(Column column) const;

    sqlite3_stmt* statement = nullptr;
    // The result's column names, taken once: SQLite locks for each name asked.
    mutable std::vector<const char*> names;
    mutable bool named = false;
};

} // namespace foundation
