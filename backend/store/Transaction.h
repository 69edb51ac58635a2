#pragma once

#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/QuerySpec.h"
#include "platform/backend/Value.h"

#include <map>
#include <string>
#include <vector>

namespace backend::store {

class DocumentStore;

// The writes of one RunTransaction, which commit together or not at all. Reads see the
// transaction's own writes. Paths are validated: FirestoreError INVALID_ARGUMENT for a bad one.
// Only valid inside the RunTransaction callback that received it.
class Transaction {
public:
    using DocumentSnapshot = platform::backend::DocumentSnapshot;
    using QuerySpec = platform::backend::QuerySpec;
    using ValueMap = platform::backend::ValueMap;

    // Valid until this transaction writes that document.
    const DocumentSnapshot& Get(const std::string& documentPath);
    std::vector<DocumentSnapshot> List(const std::string& collectionPath);
    std::vector<DocumentSnapshot> Query(const QuerySpec& query);
    // Replaces the whole document (creating it).
    void Set(const std::string& documentPath, const ValueMap& fields);
    void Set(const std::string& documentPath, ValueMap&& fields);
    // Writes fields over the document as FieldMerge does, keeps the others (creating the document).
    void Merge(const std::string& documentPath, const ValueMap& fields);
    // Replaces the given top-level fields, keeps the others; FirestoreError NOT_FOUND when the
    // document does not exist.
    void Update(const std::string& documentPath, const ValueMap& fields);
    // Creates a document with a generated id; returns its full path.
    std::string Add(const std::string& collectionPath, const ValueMap& fields);
    std::string Add(const std::string& collectionPath, ValueMap&& fields);
    // FirestoreError ALREADY_EXISTS when the document exists.
    void Create(const std::string& documentPath, const ValueMap& fields);
    void Delete(const std::string& documentPath);
    // Deletes the document at path and every document below it (its sub-collections, at any
    // depth); path may also name a collection. Returns how many documents went.
    int DeleteTree(const std::string& path);

private:
    friend class DocumentStore;
    explicit Transaction(DocumentStore& store) : store(store) {}
    // fresh: only when no row is there (false then, nothing written).
    bool Write(const std::string& documentPath, ValueMap&& fields, bool fresh = false);
    void Erase(const std::string& documentPath);
    // A document as this transaction sees it: its own write, else the row, read once.
    const DocumentSnapshot& Read(const std::string& documentPath);

    DocumentStore& store;
    // Final state of each written document, delivered to its listeners after the commit.
    std::map<std::string, DocumentSnapshot> changed;
    // Rows read and not written since: nothing else writes while the transaction holds the store.
    std::map<std::string, DocumentSnapshot> read;
};

} // namespace backend::store
