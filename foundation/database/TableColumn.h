#pragma once

#include <string>

namespace foundation {

enum class ColumnType { Text, Integer, Real, DateTime };

// One column of a local table, as a record declares it.
struct TableColumn {
    std::string name;
    ColumnType type = ColumnType::Text;
    bool primaryKey = false;
};

} // namespace foundation
