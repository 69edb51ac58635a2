#pragma once

#include "foundation/database/TableColumn.h"

#include <string>
#include <vector>

namespace foundation {

// A record's table: its name and its columns in property order. Names come from code only and
// must be plain identifiers ([A-Za-z_][A-Za-z0-9_]*); the database refuses any other.
struct TableSchema {
    std::string name;
    std::vector<TableColumn> columns;
};

} // namespace foundation
