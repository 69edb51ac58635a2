/*
 * Reads a copied row by column name. The typed getters go through Raw, which throws for a missing
 * column, and then test which kind the variant holds, so a read either gives a value of the wanted
 * kind or ends in LocalDatabaseError.
 */
#include "foundation/database/DbRow.h"

#include "foundation/database/LocalDatabase.h"
#include "foundation/database/LocalDatabaseError.h"

#include <sqlite3.h>

namespace foundation {

void DbRow::NoColumn(const std::string& column) {
    throw LocalDatabaseError(SQLITE_ERROR, "no column \"" + column + "\" in the row");
}

void DbRow::WrongKind(const std::string& column, const char* wanted) {
    throw LocalDatabaseError(SQLITE_MISMATCH, "column \"" + column + "\" does not hold " + wanted);
}

const DbValue& DbRow::Raw(const std::string& column) const {
    auto found = values.find(column);
    if (found == values.end()) {
        NoColumn(column);
    }
    return found->second;
}

bool DbRow::IsNull(const std::string& column) const {
    return std::holds_alternative<std::monostate>(Raw(column));
}

// Null reads as "" here, while Int, Double and DateTime refuse it. A caller that must tell null
// from empty text asks IsNull first.
std::string DbRow::Text(const std::string& column) const {
    const DbValue& value = Raw(column);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (std::holds_alternative<std::monostate>(value)) {
        return "";
    }
    WrongKind(column, "text");
}

std::int64_t DbRow::Int(const std::string& column) const {
    const DbValue& value = Raw(column);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return *number;
    }
    WrongKind(column, "an integer");
}

double DbRow::Double(const std::string& column) const {
    const DbValue& value = Raw(column);
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    // An SQL expression such as 1 + 2 yields an integer, so 3 is accepted and read as 3.0.
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*number);
    }
    WrongKind(column, "a number");
}

// SQLite has no date-time kind, so the value is expected as stored text.
DbDateTime DbRow::DateTime(const std::string& column) const {
    const DbValue& value = Raw(column);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return LocalDatabase::ParseDateTime(*text);
    }
    WrongKind(column, "a date-time");
}

} // namespace foundation
