/*
 * Keeps documents as rows of one SQLite table and tells listeners about committed changes. Each
 * write method wraps a single step in RunTransaction, which joins an open transaction or starts
 * one, commits it and then passes the changed snapshots to Notify; plain reads borrow a
 * Transaction without opening one. ReadRow and ReadCollection turn rows into snapshots. The
 * database lock guards the decoded rows, the current transaction and the listener maps, so code
 * that touches them has to hold it.
 */
#include "backend/store/DocumentStore.h"

#include "backend/store/DatabaseError.h"
#include "platform/backend/FirestoreError.h"
#include "platform/runtime/Log.h"

#include <iostream>

namespace backend::store {

using platform::backend::FirestoreError;
using platform::backend::GrpcStatus;
using platform::backend::Value;

namespace {
// A row the reader refuses (malformed, or nested past the limit) fails the read, never the process.
FirestoreError Unreadable(const std::string& path, const std::invalid_argument& error) {
    std::string message = "Stored document " + path + " is unreadable: " + error.what();
    platform::runtime::Log::Error(message);
    return FirestoreError(GrpcStatus::DATA_LOSS, message);
}
} // namespace

DocumentStore::DocumentStore(Database& databaseValue, Clock clockValue)
    : database(databaseValue), clock(std::move(clockValue)) {
    if (!clock) clock = [] { return Timestamp::Now(); };
    // The index matches ReadCollection's filter and order, so a list comes out sorted by id
    // without a separate sort.
    database.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS documents("
        " path TEXT PRIMARY KEY NOT NULL,"
        " collection TEXT NOT NULL,"
        " id TEXT NOT NULL,"
        " fields TEXT NOT NULL,"
        " create_time INTEGER NOT NULL,"
        " update_time INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE INDEX IF NOT EXISTS documents_by_collection ON documents(collection, id);");
}

DocumentStore::~DocumentStore() = default;

DocumentStore::DocumentSnapshot DocumentStore::ReadRow(const std::string& path) {
    Statement select = database.Prepare("SELECT fields, create_time, update_time FROM documents WHERE path = ?1");
    select.Bind(1, path);
    if (!select.Step()) return DocumentSnapshot::Missing(path);
    // A view into the statement's current row, valid only until select steps on or ends; Remember
    // therefore gets a copy.
    const std::string_view text = select.ColumnView(0);
    const Timestamp created = Timestamp::FromMicros(select.ColumnInt(1)), updated = Timestamp::FromMicros(select.ColumnInt(2));
    auto known = decoded.find(path);
    // The times come from the row and not from the cache: rewriting the same fields leaves the
    // text equal but may move update_time.
    if (known != decoded.end() && known->second.text == text) return DocumentSnapshot(path, known->second.fields, created, updated);
    ValueMap fields;
    try {
        fields = Value::DecodeFields(text);
    } catch (const std::invalid_argument& error) {
        throw Unreadable(path, error);
    }
    Remember(path, std::string(text), fields);
    return DocumentSnapshot(path, std::move(fields), created, updated);
}

void DocumentStore::Remember(const std::string& path, std::string text, const ValueMap& fields) {
    auto known = decoded.find(path);
    if (known == decoded.end()) {
        // A new path arriving at 64 entries empties the whole cache, so it stays bounded without
        // tracking age; a path already held is just overwritten.
        if (decoded.size() >= DECODED_ROWS) decoded.clear();
        known = decoded.emplace(path, DecodedRow{}).first;
    }
    known->second.text = std::move(text);
    known->second.fields = fields;
}

std::vector<DocumentStore::DocumentSnapshot> DocumentStore::ReadCollection(const std::string& collectionPath) {
    Statement select = database.Prepare(
        "SELECT path, fields, create_time, update_time FROM documents WHERE collection = ?1 ORDER BY id");
    select.Bind(1, collectionPath);
    std::vector<DocumentSnapshot> documents;
    while (select.Step()) {
        std::string path = select.ColumnText(0);
        try {
            // Decodes each row anew, outside the decoded cache, so a long list cannot push out the
            // rows that single reads keep there. One unreadable row fails the whole list.
            documents.emplace_back(path, Value::DecodeFields(select.ColumnView(1)),
                                   Timestamp::FromMicros(select.ColumnInt(2)), Timestamp::FromMicros(select.ColumnInt(3)));
        } catch (const std::invalid_argument& error) {
            throw Unreadable(path, error);
        }
    }
    return documents;
}

void DocumentStore::RunTransactionImpl(const std::function<void(Transaction&)>& fn) {
    // Held until Notify has returned, which keeps notifications in commit order across threads.
    auto lock = database.Lock();
    if (current) {
        fn(*current);   // joins the outer transaction; its commit notifies
        return;
    }
    Transaction transaction(*this);
    current = &transaction;
    try {
        database.Transaction([&] { fn(transaction); });
    } catch (...) {
        current = nullptr;
        throw;
    }
    // Cleared before Notify: a callback that writes would otherwise be handed this finished
    // transaction instead of starting its own.
    current = nullptr;
    Notify(transaction.changed);
}

void DocumentStore::Notify(const std::map<std::string, DocumentSnapshot>& changed) {
    for (const auto& [path, snapshot] : changed) {
        auto range = listenersByPath.equal_range(path);
        // The ids are copied first, since a callback that adds or removes listeners changes the
        // multimap being walked.
        std::vector<ListenerId> ids;
        for (auto it = range.first; it != range.second; ++it) ids.push_back(it->second);
        for (ListenerId id : ids) {
            auto found = listeners.find(id);
            if (found == listeners.end()) continue;   // removed by an earlier callback
            // The commit stands by now, so a throwing listener is logged and the next one still
            // gets its snapshot.
            try {
                found->second.second(snapshot);
            } catch (const std::exception& error) {
                std::cerr << "DocumentStore: listener on " << path << " threw: " << error.what() << '\n';
            } catch (...) {
                std::cerr << "DocumentStore: listener on " << path << " threw\n";
            }
        }
    }
}

// A single read needs no BEGIN: one SELECT is atomic, and the lock keeps other threads' open
// transactions out (the same thread's open transaction is visible, as it should be).
DocumentStore::DocumentSnapshot DocumentStore::Get(const std::string& documentPath) {
    auto lock = database.Lock();
    Transaction reader(*this);
    return reader.Get(documentPath);
}

std::vector<DocumentStore::DocumentSnapshot> DocumentStore::List(const std::string& collectionPath) {
    auto lock = database.Lock();
    Transaction reader(*this);
    return reader.List(collectionPath);
}

std::vector<DocumentStore::DocumentSnapshot> DocumentStore::Query(const QuerySpec& query) {
    auto lock = database.Lock();
    Transaction reader(*this);
    return reader.Query(query);
}

// Inside a RunTransaction on the same thread this joins it, as the other single writes do, so
// listeners hear of the write only after the outer commit.
void DocumentStore::Set(const std::string& documentPath, const ValueMap& fields) {
    RunTransaction([&](Transaction& t) { t.Set(documentPath, fields); });
}

void DocumentStore::Merge(const std::string& documentPath, const ValueMap& fields) {
    RunTransaction([&](Transaction& t) { t.Merge(documentPath, fields); });
}

void DocumentStore::Update(const std::string& documentPath, const ValueMap& fields) {
    RunTransaction([&](Transaction& t) { t.Update(documentPath, fields); });
}

std::string DocumentStore::Add(const std::string& collectionPath, const ValueMap& fields) {
    return RunTransaction([&](Transaction& t) { return t.Add(collectionPath, fields); });
}

void DocumentStore::Delete(const std::string& documentPath) {
    RunTransaction([&](Transaction& t) { t.Delete(documentPath); });
}

int DocumentStore::DeleteTree(const std::string& path) {
    return RunTransaction([&](Transaction& t) { return t.DeleteTree(path); });
}

DocumentStore::ListenerId DocumentStore::AddListener(const std::string& documentPath, Listener listener) {
    auto lock = database.Lock();
    DocumentSnapshot initial = Get(documentPath);   // validates the path
    ListenerId id = nextListenerId++;
    listeners.emplace(id, std::make_pair(initial.Path(), listener));
    listenersByPath.emplace(initial.Path(), id);
    // Still locked, so no commit can slip in between this snapshot and the next one.
    try {
        listener(initial);
    } catch (...) {
        // The listener was registered before its first call, so it has to be taken out again:
        // after a throw the caller has no id to remove it with.
        RemoveListener(id);
        throw;
    }
    return id;
}

// Waits while another thread commits and notifies, so once it returns the listener gets no further
// snapshots. For the same reason a callback must not block on a thread that calls this. An unknown
// or already removed id is ignored.
void DocumentStore::RemoveListener(ListenerId id) {
    auto lock = database.Lock();
    auto found = listeners.find(id);
    if (found == listeners.end()) return;
    auto range = listenersByPath.equal_range(found->second.first);
    for (auto it = range.first; it != range.second; ++it) {
        // Several listeners may share the path, so only the entry with this id goes; the loop has
        // to stop there, as erasing invalidates the iterator.
        if (it->second == id) {
            listenersByPath.erase(it);
            break;
        }
    }
    listeners.erase(found);
}

} // namespace backend::store
