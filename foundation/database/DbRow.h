#pragma once

#include "foundation/database/DbValue.h"

#include <map>
#include <string>

namespace foundation {

// One row of a query result by column name, as SQLite returned it (null, integer, real or text).
// A missing column or a value of another kind throws LocalDatabaseError, so a table of another
// shape fails the read instead of giving made-up values.
class DbRow {
public:
    void Set(const std::string& column, DbValue value) { values[column] = std::move(value); }

    bool Has(const std::string& column) const { return values.contains(column); }
    bool IsNull(const std::string& column) const;
    std::string Text(const std::string& column) const;
    std::int64_t Int(const std::string& column) const;
    double Double(const std::string& column) const;
    DbDateTime DateTime(const std::string& column) const;
    const DbValue& Raw(const std::string& column) const;

    // The failures of a read, shared with DbRowView.
    [[noreturn]] static void NoColumn(const std::string& column);
    [[noreturn]] static void WrongKind(const std::string& column, const char* wanted);

private:
    std::map<std::string, DbValue> values;
};

} // namespace foundation
