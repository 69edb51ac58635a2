/*
 * Reads columns straight from the statement's current row. Find turns a name into an index once,
 * and the getters then use that index; TypeOf stands in front of them, raising the missing-column
 * error and giving the kind that each getter checks before it reads.
 */
#include "foundation/database/DbRowView.h"

#include "foundation/database/DbRow.h"
#include "foundation/database/LocalDatabase.h"

#include <sqlite3.h>

#include <cstring>

namespace foundation {

DbRowView::Column DbRowView::Find(const char* name) const {
    if (!named) {
        int count = sqlite3_column_count(statement);
        for (int i = 0; i < count; ++i) {
            names.push_back(sqlite3_column_name(statement, i));
        }
        named = true;
    }
    // The match is exact, including case. When two result columns share a name the first one wins,
    // whereas a DbRow keeps the last, because its map entry is overwritten.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] && std::strcmp(names[i], name) == 0) {
            return {static_cast<int>(i), name};
        }
    }
    return {-1, name};
}

int DbRowView::TypeOf(Column column) const {
    if (column.index < 0) {
        DbRow::NoColumn(column.name);
    }
    return sqlite3_column_type(statement, column.index);
}

bool DbRowView::IsNull(Column column) const {
    return TypeOf(column) == SQLITE_NULL;
}

// Blobs count as text, as they do in the rows that QueryRows copies.
bool DbRowView::HoldsText(Column column) const {
    int type = TypeOf(column);
    return type == SQLITE_TEXT || type == SQLITE_BLOB;
}

std::string_view DbRowView::TextView(Column column) const {
    switch (TypeOf(column)) {
    case SQLITE_NULL: return {};
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The text call must come before the byte count: it may convert the value, and the count
        // then describes the converted form. Taking the size from SQLite also keeps text with
        // embedded zero bytes whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column.index));
        int size = sqlite3_column_bytes(statement, column.index);
        return text ? std::string_view(text, static_cast<size_t>(size)) : std::string_view();
    }
    default: DbRow::WrongKind(column.name, "text");
    }
}

std::string DbRowView::Text(Column column) const {
    return std::string(TextView(column));
}

std::int64_t DbRowView::Int(Column column) const {
    if (TypeOf(column) != SQLITE_INTEGER) {
        DbRow::WrongKind(column.name, "an integer");
    }
    return sqlite3_column_int64(statement, column.index);
}

double DbRowView::Double(Column column) const {
    int type = TypeOf(column);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
        DbRow::WrongKind(column.name, "a number");
    }
    return type == SQLITE_FLOAT ? sqlite3_column_double(statement, column.index)
                                : static_cast<double>(sqlite3_column_int64(statement, column.index));
}

DbDateTime DbRowView::DateTime(Column column) const {
    if (!HoldsText(column)) {
        DbRow::WrongKind(column.name, "a date-time");
    }
    return LocalDatabase::ParseDateTime(Text(column));
}

} // namespace foundation
