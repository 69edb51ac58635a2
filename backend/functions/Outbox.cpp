/*
 * Stores outgoing mail as rows of one SQLite table, which the constructor creates if needed, so it
 * must run before the other methods. Queue adds a row, List reads them back in the order of
 * insertion, and DeleteForUser removes those of one account. The database is only referenced and
 * must outlive this object.
 */
#include "backend/functions/Outbox.h"

#include "platform/backend/Timestamp.h"

namespace backend::functions {

Outbox::Outbox(store::Database& database) : database(database) {
    database.ExecuteScript(R"SQL(
CREATE TABLE IF NOT EXISTS outbox (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_micros INTEGER NOT NULL,
  kind TEXT NOT NULL,
  recipient TEXT NOT NULL,
  subject TEXT NOT NULL,
  body TEXT NOT NULL,
  uid TEXT NOT NULL,
  dedupe_key TEXT UNIQUE
);
CREATE INDEX IF NOT EXISTS outbox_uid ON outbox(uid);
)SQL");
}

bool Outbox::Queue(const Entry& entry, const std::optional<std::string>& dedupeKey) {
    auto insert = database.Prepare(
        "INSERT INTO outbox(created_micros, kind, recipient, subject, body, uid, dedupe_key) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(dedupe_key) DO NOTHING");
    // A createdMicros of 0 means "not set" and is replaced by the current time.
    insert.Bind(1, entry.createdMicros ? entry.createdMicros : platform::backend::Timestamp::Now().Micros())
        .Bind(2, entry.kind)
        .Bind(3, entry.recipient)
        .Bind(4, entry.subject)
        .Bind(5, entry.body)
        .Bind(6, entry.uid);
    // SQLite treats NULLs in a UNIQUE column as distinct, so entries without a key never conflict
    // and are each queued.
    if (dedupeKey) insert.Bind(7, *dedupeKey); else insert.BindNull(7);
    return insert.Execute() == 1;
}

std::vector<Outbox::Entry> Outbox::List() {
    std::vector<Entry> entries;
    auto read = database.Prepare("SELECT id, created_micros, kind, recipient, subject, body, uid FROM outbox ORDER BY id");
    while (read.Step()) {
        // Filled by position: the SELECT's columns must stay in the order of Entry's fields.
        entries.push_back({read.ColumnInt(0), read.ColumnInt(1), read.ColumnText(2), read.ColumnText(3),
                           read.ColumnText(4), read.ColumnText(5), read.ColumnText(6)});
    }
    return entries;
}

int Outbox::DeleteForUser(const std::string& uid) {
    return database.Prepare("DELETE FROM outbox WHERE uid = ?1").Bind(1, uid).Execute();
}

} // namespace backend::functions
