/*
 * Decides whether a store file may be opened, and keeps the marker that decision rests on.
 * BeforeOpen weighs the file's size against the marker, then has SQLite check a file that has
 * content; MarkHoldsData creates the marker once the file is no longer empty. They share nothing
 * in memory: the marker on disk carries the knowledge from one run to the next.
 */
#include "backend/store/StoreCheck.h"

#include "backend/store/DamagedStoreError.h"
#include "backend/store/Database.h"
#include "backend/store/DatabaseError.h"
#include "platform/runtime/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace backend::store {

namespace fs = std::filesystem;

fs::path StoreCheck::MarkerOf(const fs::path& file) { return file.string() + MARKER_SUFFIX; }

std::string StoreCheck::QuickCheck(const fs::path& file) {
    try {
        Database database(file, Database::Access::ReadOnly);
        return database.QuickCheck();
    } catch (const DatabaseError& error) {
        // A DatabaseError becomes a finding like any other, so BeforeOpen handles both in the same
        // way.
        return sqlite3_errstr(error.SqliteCode());
    }
}

void StoreCheck::BeforeOpen(const fs::path& file) {
    std::error_code error;
    const bool exists = fs::exists(file, error);
    const auto size = exists ? fs::file_size(file, error) : 0;
    // Tested before the size, which is 0 when fs::exists itself failed: an unreadable file must
    // not pass for a new store.
    if (error) throw DamagedStoreError(DamagedStoreError::Kind::Damaged, file, "it cannot be read: " + error.message());
    if (size == 0) {
        if (fs::exists(MarkerOf(file))) {
            throw DamagedStoreError(DamagedStoreError::Kind::Emptied, file, exists ? "it is empty now" : "it is gone now");
        }
        return;   // a first start, or one cut short before the store held anything
    }
    const std::string finding = QuickCheck(file);
    if (finding == "ok") return;
    // SQLite's findings as one line, without its "*** in database main ***" heading.
    std::string line;
    std::size_t start = 0;
    while (start <= finding.size()) {
        // npos is capped to the length, so the last line is taken too and start then passes the
        // end. A heading, "a" and "b" on three lines become "a; b".
        std::size_t end = std::min(finding.find('\n', start), finding.size());
        std::string part = finding.substr(start, end - start);
        if (!part.empty() && part.rfind("***", 0) != 0) line += (line.empty() ? "" : "; ") + part;
        start = end + 1;
    }
    throw DamagedStoreError(DamagedStoreError::Kind::Damaged, file, line.empty() ? finding : line);
}

void StoreCheck::MarkHoldsData(const fs::path& file) {
    const fs::path marker = MarkerOf(file);
    std::error_code error;
    // file_size reports a missing file through error, so neither a missing nor an empty file gets
    // a marker.
    if (fs::exists(marker, error) || fs::file_size(file, error) == 0 || error) return;
    // Without the marker only the emptied-store check is lost, so a failure here is logged, not fatal.
    int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno != EEXIST) platform::runtime::Log::Error("Cannot create " + marker.string() + ": " + std::strerror(errno));
        return;
    }
    const std::string text = "Kept by the backend: " + file.filename().string() +
                             " holds data, so it is refused if it turns up empty or gone.\n";
    // A short write counts as a failure too. The marker still works then, since BeforeOpen tests
    // only that it exists.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) platform::runtime::Log::Error("Cannot write " + marker.string());
}

} // namespace backend::store
