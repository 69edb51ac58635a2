#pragma once

#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/QuerySpec.h"
#include "platform/backend/Task.h"

#include <memory>
#include <string>

namespace platform::backend {

class ClientContext;

// Conditions on one collection, built by chaining; every condition must hold. Range conditions
// may be on one field only (the read fails with FirestoreError INVALID_ARGUMENT otherwise).
// The backend is never asked to sort or limit; results come ordered by document id.
class Query {
public:
    Query WhereEqualTo(const std::string& field, const Value& value) const;
    Query WhereLessThan(const std::string& field, const Value& value) const;
    Query WhereLessThanOrEqualTo(const std::string& field, const Value& value) const;
    Query WhereGreaterThan(const std::string& field, const Value& value) const;
    Query WhereGreaterThanOrEqualTo(const std::string& field, const Value& value) const;

    // A one-time read. Fails with FirestoreError (7 when the rules refuse it).
    Task<QuerySnapshot> GetSnapshotAsync() const;
    const QuerySpec& Spec() const { return spec; }

protected:
    Query(std::shared_ptr<ClientContext> context, QuerySpec spec) : context(std::move(context)), spec(std::move(spec)) {}
    Query With(FilterOperator op, const std::string& field, const Value& value) const;

    std::shared_ptr<ClientContext> context;
    QuerySpec spec;
};

} // namespace platform::backend
