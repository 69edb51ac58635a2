/*
 * Carries an SQLite result code and maps it to the status a client sees.
 */
#include "backend/store/DatabaseError.h"

#include "platform/backend/GrpcStatus.h"

#include <sqlite3.h>

namespace backend::store {

DatabaseError::DatabaseError(int sqliteCode, const std::string& message)
    : std::runtime_error(message), sqliteCode(sqliteCode) {}

int DatabaseError::GrpcCode() const {
    using platform::backend::GrpcStatus;
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY, and so
    // UNAVAILABLE.
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return GrpcStatus::UNAVAILABLE;
    case SQLITE_FULL: return GrpcStatus::RESOURCE_EXHAUSTED;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return GrpcStatus::DATA_LOSS;
    default: return GrpcStatus::INTERNAL;
    }
}

} // namespace backend::store
