/*
 * Carries out one transaction's document reads and writes against the store's documents table.
 * Methods for a single document check the path and go through Read, Write or Erase, while List and
 * Query read the collection from the store. Writes reach the table at once; changed records each
 * document's resulting state and takes precedence over the rows cached in read. Merge, Update and
 * Create read first, which also tells Write whether the row exists. Write and Erase inform the
 * store through Remember and Forget as well.
 */
#include "backend/store/Transaction.h"

#include "backend/store/DocumentStore.h"
#include "backend/store/FieldMerge.h"
#include "platform/backend/AutoId.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/ResourcePath.h"

namespace backend::store {

using platform::backend::FirestoreError;
using platform::backend::GrpcStatus;
using platform::backend::ResourcePath;
using platform::backend::Value;

namespace {

// A valid path reads back as the same text, so it is checked without being rebuilt.
const std::string& CheckedPath(const std::string& text, bool document) {
    auto count = ResourcePath::SegmentCount(text);
    // Segments alternate between collection and id: "users/u1" has 2 and is a document, "users"
    // has 1 and is a collection. A count of 0 is neither.
    bool fits = count && (document ? *count > 0 && *count % 2 == 0 : *count % 2 == 1);
    if (!fits) {
        throw FirestoreError(GrpcStatus::INVALID_ARGUMENT,
                             std::string(document ? "Not a document path: \"" : "Not a collection path: \"") + text + "\"");
    }
    return text;
}

const std::string& DocumentPath(const std::string& text) { return CheckedPath(text, true); }
const std::string& CollectionPath(const std::string& text) { return CheckedPath(text, false); }

} // namespace

const Transaction::DocumentSnapshot& Transaction::Get(const std::string& documentPath) { return Read(DocumentPath(documentPath)); }

const Transaction::DocumentSnapshot& Transaction::Read(const std::string& path) {
    // Must come before the lookup in read, because Write and Erase leave the outdated entry there.
    if (auto written = changed.find(path); written != changed.end()) return written->second;
    auto known = read.find(path);
    // std::map does not move its entries, so a reference returned earlier stays valid while other
    // paths are read.
    if (known == read.end()) known = read.emplace(path, store.ReadRow(path)).first;
    return known->second;
}

std::vector<Transaction::DocumentSnapshot> Transaction::List(const std::string& collectionPath) {
    return store.ReadCollection(CollectionPath(collectionPath));
}

std::vector<Transaction::DocumentSnapshot> Transaction::Query(const QuerySpec& query) {
    query.Validate();
    std::vector<DocumentSnapshot> matches;
    for (DocumentSnapshot& document : store.ReadCollection(CollectionPath(query.collectionPath))) {
        if (query.Matches(document.Fields())) matches.push_back(std::move(document));
    }
    return matches;
}

void Transaction::Set(const std::string& documentPath, const ValueMap& fields) { Write(DocumentPath(documentPath), ValueMap(fields)); }

void Transaction::Set(const std::string& documentPath, ValueMap&& fields) { Write(DocumentPath(documentPath), std::move(fields)); }

void Transaction::Merge(const std::string& documentPath, const ValueMap& fields) {
    std::string path = DocumentPath(documentPath);
    // Merged works on its own copy of the fields, so the snapshot behind Read stays intact until
    // Write succeeds.
    Write(path, FieldMerge::Merged(Read(path).Fields(), fields));
}

void Transaction::Update(const std::string& documentPath, const ValueMap& fields) {
    std::string path = DocumentPath(documentPath);
    const DocumentSnapshot& existing = Read(path);
    if (!existing.Exists()) throw FirestoreError(GrpcStatus::NOT_FOUND, "No document to update: " + path);
    // Copied, because existing may refer to the very entry in changed that Write replaces.
    ValueMap merged = existing.Fields();
    // Unlike in Merge, a map is replaced whole: {a:{x:1}} updated with {a:{y:2}} gives {a:{y:2}},
    // where Merge gives {a:{x:1,y:2}}.
    for (const auto& [key, value] : fields) merged.insert_or_assign(key, value);
    Write(path, std::move(merged));
}

std::string Transaction::Add(const std::string& collectionPath, const ValueMap& fields) { return Add(collectionPath, ValueMap(fields)); }

std::string Transaction::Add(const std::string& collectionPath, ValueMap&& fields) {
    std::string collection = CollectionPath(collectionPath);
    while (true) {
        std::string path = collection + "/" + platform::backend::AutoId::Generate();
        // For a taken id Write returns before it moves from fields, so the next try still has them
        // all.
        if (Write(path, std::move(fields), true)) return path;   // taken: 62^20 ids, never in practice

    }
}

void Transaction::Create(const std::string& documentPath, const ValueMap& fields) {
    std::string path = DocumentPath(documentPath);
    if (Read(path).Exists()) throw FirestoreError(GrpcStatus::ALREADY_EXISTS, "Document exists: " + path);
    Write(path, ValueMap(fields));
}

void Transaction::Delete(const std::string& documentPath) { Erase(DocumentPath(documentPath)); }

int Transaction::DeleteTree(const std::string& text) {
    auto parsed = ResourcePath::Parse(text);
    if (!parsed || parsed->Segments().empty()) {
        throw FirestoreError(GrpcStatus::INVALID_ARGUMENT, "Not a path: \"" + text + "\"");
    }
    std::string path = parsed->ToString();
    // Everything strictly below path sorts in [path + "/", path + "0"): '0' follows '/'.
    std::vector<std::string> doomed;
    {
        // For users/u1 the range runs from users/u1/ up to but not including users/u10, so
        // users/u1/posts/p1 goes and users/u10 stays. The paths are gathered first, so the select
        // is finished before rows are deleted.
        Statement select = store.database.Prepare(
            "SELECT path FROM documents WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
        select.Bind(1, path).Bind(2, path + "/").Bind(3, path + "0");
        while (select.Step()) doomed.push_back(select.ColumnText(0));
    }
    for (const std::string& document : doomed) Erase(document);
    return static_cast<int>(doomed.size());
}

void Transaction::Erase(const std::string& path) {
    Statement remove = store.database.Prepare("DELETE FROM documents WHERE path = ?1");
    remove.Bind(1, path);
    // Deleting a document that was not there records no change, unless this transaction wrote it
    // before: its older entry in changed must not outlive the row.
    if (remove.Execute() > 0 || changed.count(path)) changed.insert_or_assign(path, DocumentSnapshot::Missing(path));
    store.Forget(path);
}

// Stores the row in one of three ways: an insert that gives way to an existing row when fresh, an
// upsert when the transaction already knows the document, or an upsert that asks for the stored
// creation time.
bool Transaction::Write(const std::string& path, ValueMap&& fields, bool fresh) {
    std::string encoded;
    try {
        // Encoded before any SQL runs, so a value that cannot be encoded leaves the table and
        // changed untouched.
        encoded = Value::EncodeFields(fields);
    } catch (const std::invalid_argument& error) {
        throw FirestoreError(GrpcStatus::INVALID_ARGUMENT, error.what());
    }
    auto now = store.clock();
    // users/u1/posts/p1 splits at its last slash into collection users/u1/posts and id p1. Callers
    // pass document paths of at least two segments, so there is a slash.
    auto slash = path.rfind('/');
    auto bind = [&](Statement& statement) {
        statement.Bind(1, path)
            .Bind(2, std::string_view(path).substr(0, slash))
            .Bind(3, std::string_view(path).substr(slash + 1))
            .Bind(4, encoded)
            .Bind(5, now.Micros());
    };
    auto createTime = now;
    const DocumentSnapshot* known = nullptr;
    // changed is searched first as the newer state: after a delete it holds a missing document, so
    // createTime stays now.
    if (auto written = changed.find(path); written != changed.end()) {
        known = &written->second;
    } else if (auto seen = read.find(path); seen != read.end()) {
        known = &seen->second;
    }
    if (fresh) {
        Statement insert = store.database.Prepare(
            "INSERT INTO documents(path, collection, id, fields, create_time, update_time) VALUES(?1, ?2, ?3, ?4, ?5, ?5) "
            "ON CONFLICT(path) DO NOTHING");
        bind(insert);
        if (insert.Execute() == 0) return false;
    } else if (known) {
        // The transaction knows whether the row exists and when it was made: no RETURNING needed.
        if (known->Exists()) createTime = known->CreateTime();
        Statement upsert = store.database.Prepare(
            "INSERT INTO documents(path, collection, id, fields, create_time, update_time) VALUES(?1, ?2, ?3, ?4, ?5, ?5) "
            "ON CONFLICT(path) DO UPDATE SET fields = excluded.fields, update_time = excluded.update_time");
        bind(upsert);
        upsert.Execute();
    } else {
        // An existing row keeps its create_time; RETURNING gives whichever is stored.
        Statement upsert = store.database.Prepare(
            "INSERT INTO documents(path, collection, id, fields, create_time, update_time) VALUES(?1, ?2, ?3, ?4, ?5, ?5) "
            "ON CONFLICT(path) DO UPDATE SET fields = excluded.fields, update_time = excluded.update_time "
            "RETURNING create_time");
        bind(upsert);
        if (upsert.Step()) createTime = platform::backend::Timestamp::FromMicros(upsert.ColumnInt(0));
        // Steps past the returned row so that the statement runs to its end.
        upsert.Execute();
    }
    // Served only while the stored text still matches, so a rollback leaves nothing wrong behind.
    // A fresh row (a new history entry) is seldom read back: it would only crowd the others out.
    if (fresh) {
        store.Forget(path);
    } else {
        store.Remember(path, std::move(encoded), fields);
    }
    // Moves from fields, so it must follow Remember. It may also replace the entry known points
    // to, so known must not be used after it.
    changed.insert_or_assign(path, DocumentSnapshot(path, std::move(fields), createTime, now));
    return true;
}

} // namespace backend::store
