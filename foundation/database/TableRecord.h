#pragma once

#include "foundation/database/DbRow.h"
#include "foundation/database/DbValue.h"
#include "foundation/database/TableSchema.h"

#include <concepts>
#include <vector>

namespace foundation {

// A record kept in a local table: its schema, its values in column order, and itself from a row.
//   static const TableSchema& Schema();
//   std::vector<DbValue> ToRow() const;
//   static R FromRow(const DbRow& row);   // throws (LocalDatabaseError) on a row of another shape
template <class R>
concept TableRecord = requires(const R& record, const DbRow& row) {
    { R::Schema() } -> std::convertible_to<const TableSchema&>;
    { record.ToRow() } -> std::convertible_to<std::vector<DbValue>>;
    { R::FromRow(row) } -> std::convertible_to<R>;
};

} // namespace foundation
