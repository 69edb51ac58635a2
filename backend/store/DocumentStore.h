#pragma once

#include "backend/store/Database.h"
#include "backend/store/Transaction.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/QuerySpec.h"
#include "platform/backend/Timestamp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace backend::store {

// Documents of a Firestore-like tree, one row each in table "documents" of the Database:
// (path PRIMARY KEY, collection, id, fields as typed JSON, create_time, update_time in micros).
// Admin-level: no access rules here (see AccessRules). Reads and lists return documents ordered
// by id. A single write is its own transaction; RunTransaction groups several.
//
// Listeners are per document path. AddListener delivers the current snapshot before it returns;
// after that a listener gets the committed snapshot once per commit that wrote its document,
// after the commit, in commit order, on the committing thread while the store is locked
// (callbacks must only hand the snapshot on, never block). Nothing fires for a rollback.
class DocumentStore {
public:
    using DocumentSnapshot = platform::backend::DocumentSnapshot;
    using QuerySpec = platform::backend::QuerySpec;
    using ValueMap = platform::backend::ValueMap;
    using Timestamp = platform::backend::Timestamp;
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const DocumentSnapshot&)>;
    using Clock = std::function<Timestamp()>;

    // Creates the table if needed. clock gives create/update times (default: system clock).
    explicit DocumentStore(Database& database, Clock clock = {});
    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    DocumentSnapshot Get(const std::string& documentPath);
    std::vector<DocumentSnapshot> List(const std::string& collectionPath);
    std::vector<DocumentSnapshot> Query(const QuerySpec& query);
    void Set(const std::string& documentPath, const ValueMap& fields);
    void Merge(const std::string& documentPath, const ValueMap& fields);
    void Update(const std::string& documentPath, const ValueMap& fields);
    std::string Add(const std::string& collectionPath, const ValueMap& fields);
    void Delete(const std::string& documentPath);
    int DeleteTree(const std::string& path);

    // Runs fn(Transaction&) in one SQLite transaction and returns what fn returns. An exception
    // rolls everything back and is rethrown; listeners then hear nothing. Nested calls on the
    // same thread join the outer transaction.
    template <typename Fn> auto RunTransaction(Fn fn) -> std::invoke_result_t<Fn&, Transaction&>;

    ListenerId AddListener(const std::string& documentPath, Listener listener);
    void RemoveListener(ListenerId id);

    Database& GetDatabase() { return database; }

private:
    friend class Transaction;
    void RunTransactionImpl(const std::function<void(Transaction&)>& fn);
    DocumentSnapshot ReadRow(const std::string& documentPath);
    std::vector<DocumentSnapshot> ReadCollection(const std::string& collectionPath);
    void Notify(const std::map<std::string, DocumentSnapshot>& changed);
    void Forget(const std::string& documentPath) { decoded.erase(documentPath); }
    // A row just written, so its next read finds it decoded.
    void Remember(const std::string& documentPath, std::string text, const ValueMap& fields);

    // The fields of rows read lately with the stored text they were decoded from: a row whose
    // text still matches is not decoded again. Only a match is served, so an entry left stale
    // (by a rollback, another connection's write) is harmless. Guarded by the database lock.
    struct DecodedRow {
        std::string text;
        ValueMap fields;
    };
    static constexpr std::size_t DECODED_ROWS = 64;
    std::unordered_map<std::string, DecodedRow> decoded;

    Database& database;
    Clock clock;
    Transaction* current = nullptr;   // the open transaction, guarded by the database lock
    std::map<ListenerId, std::pair<std::string, Listener>> listeners;
    std::multimap<std::string, ListenerId> listenersByPath;
    ListenerId nextListenerId = 1;
};

template <typename Fn> auto DocumentStore::RunTransaction(Fn fn) -> std::invoke_result_t<Fn&, Transaction&> {
    using R = std::invoke_result_t<Fn&, Transaction&>;
    if constexpr (std::is_void_v<R>) {
        RunTransactionImpl([&](Transaction& transaction) { fn(transaction); });
    } else {
        std::optional<R> result;
        RunTransactionImpl([&](Transaction& transaction) { result.emplace(fn(transaction)); });
        return std::move(*result);
    }
}

} // namespace backend::store
