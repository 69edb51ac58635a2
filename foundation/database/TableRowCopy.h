#pragma once

#include "foundation/database/DbRow.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/database/TableRecord.h"

#include <exception>
#include <vector>

namespace foundation {

// What copying rows into a record's table did.
struct RowCopyResult {
    int copied = 0; // rows the record read and the table took
    int left = 0;   // rows the record could not read or the table refused
};

// Copies every row that R can read into R's table, in one transaction. A row that cannot be read
// or is refused is only counted, so one bad row never keeps the others out; a failure of the
// transaction itself rolls back and throws.
template <TableRecord R> RowCopyResult CopyReadableRows(LocalDatabase& db, const std::vector<DbRow>& rows) {
    RowCopyResult result;
    db.Execute("BEGIN");
    try {
        for (const DbRow& row : rows) {
            try {
                db.Insert(R::FromRow(row));
                ++result.copied;
            } catch (const std::exception&) {
                ++result.left;
            }
        }
        db.Execute("COMMIT");
    } catch (...) {
        try {
            db.Execute("ROLLBACK");
        } catch (const std::exception&) {
            // the failed COMMIT already ended the transaction
        }
        throw;
    }
    return result;
}

} // namespace foundation
