#pragma once

#include <stdexcept>
#include <string>

namespace backend::store {

// A failure of SQLite: its extended result code and message (with the statement for context).
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int sqliteCode, const std::string& message);

    int SqliteCode() const { return sqliteCode; }
    // The document-database code a client should see: 14 unavailable for busy/locked,
    // 8 resource exhausted for a full disk, 15 data loss for corruption, 13 internal otherwise.
    int GrpcCode() const;

private:
    int sqliteCode = 0;
};

} // namespace backend::store
