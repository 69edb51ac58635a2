/*
 * Answers the client's backend calls for the tests, using the shared StoreServer for accounts,
 * sessions and config, and the real store for documents. Document calls turn the token into a uid,
 * put the request to the access rules and only then touch the store; set, update and add meet in
 * one transactional write. Failures are reported by throwing the error type of the service
 * concerned, or TaskCancelledError for a cancellation. Account, session and config state is used
 * under the server's mutex, which is released before rules or store are called.
 */
#include "StoreConnection.h"

#include "platform/backend/AuthError.h"
#include "platform/backend/AutoId.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/RemoteConfigError.h"
#include "platform/backend/TaskCancelledError.h"

using namespace platform::backend;
using backend::store::AccessOperation;
using backend::store::AccessRequest;
using backend::store::Transaction;

// The caller must already hold server.mutex; locking it here again would deadlock, since
// std::mutex is not recursive. The new session replaces the persisted one, so a restart restores
// the latest sign-in, while tokens issued earlier remain in sessions.
AuthSession StoreConnection::NewSession(const std::string& uid, const std::string& email, const std::string& provider) {
    AuthSession session{"tok-" + AutoId::Generate(), UserInfo{uid, email, email, provider}};
    server.sessions[session.token] = uid;
    server.persisted = session;
    return session;
}

// All three checks come before the first change, so a refused sign-up leaves neither an account
// nor a session. Their order decides which error wins: a malformed address with a short password
// reports INVALID_EMAIL.
AuthSession StoreConnection::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password) {
    server.lastCallThread = std::this_thread::get_id();
    std::lock_guard lock(server.mutex);
    if (email.find('@') == std::string::npos) throw AuthError(AuthError::INVALID_EMAIL, "The email address is badly formatted.");
    if (password.size() < 6) throw AuthError(AuthError::WEAK_PASSWORD, "The password must be 6 characters long or more.");
    if (server.accounts.count(email)) throw AuthError(AuthError::EMAIL_ALREADY_IN_USE, "The email address is already in use.");
    std::string uid = AutoId::Generate();
    server.accounts[email] = {password, uid};
    return NewSession(uid, email, "password");
}

// Accounts hold (password, uid), so first is compared with the password and second goes into the
// session. An unknown address and a wrong password give different errors.
AuthSession StoreConnection::SignInWithEmailAndPassword(const std::string& email, const std::string& password) {
    server.lastCallThread = std::this_thread::get_id();
    std::lock_guard lock(server.mutex);
    if (email.find('@') == std::string::npos) throw AuthError(AuthError::INVALID_EMAIL, "The email address is badly formatted.");
    auto it = server.accounts.find(email);
    if (it == server.accounts.end()) throw AuthError(AuthError::USER_NOT_FOUND, "There is no user record.");
    if (it->second.first != password) throw AuthError(AuthError::WRONG_PASSWORD, "The password is invalid.");
    return NewSession(it->second.second, email, "password");
}

AuthSession StoreConnection::SignInWithFacebookToken(const std::string&) {
    throw AuthError(AuthError::INVALID_CREDENTIAL, "not in this test server");
}

AuthSession StoreConnection::SignInWithApple(const std::string&, const std::string&) {
    throw TaskCancelledError("Cancel");
}

// Accounts are keyed by email, so after the token has given the uid, the matching account is found
// by a scan. An unknown token fails as expired, a uid without an account as user not found.
UserInfo StoreConnection::ReloadUser(const std::string& token) {
    std::lock_guard lock(server.mutex);
    auto it = server.sessions.find(token);
    if (it == server.sessions.end()) throw AuthError(AuthError::USER_TOKEN_EXPIRED, "Session expired");
    for (const auto& [email, account] : server.accounts) {
        if (account.second == it->second) return UserInfo{it->second, email, email, "password"};
    }
    throw AuthError(AuthError::USER_NOT_FOUND, "There is no user record.");
}

void StoreConnection::SignOut(const std::string& token) {
    std::lock_guard lock(server.mutex);
    server.sessions.erase(token);
    // The persisted session is cleared only if it belongs to this token: signing out an older
    // session must not make a restart forget a newer one. An unknown token changes nothing.
    if (server.persisted && server.persisted->token == token) server.persisted.reset();
}

std::optional<AuthSession> StoreConnection::RestoreSession() {
    std::lock_guard lock(server.mutex);
    return server.persisted;
}

// An unknown token yields an empty optional, not an error, so the rules decide what a signed-out
// caller may do. The lock ends with this function; callers must not hold it already.
std::optional<std::string> StoreConnection::Caller(const std::string& token) {
    server.lastCallThread = std::this_thread::get_id();
    std::lock_guard lock(server.mutex);
    auto it = server.sessions.find(token);
    if (it == server.sessions.end()) return std::nullopt;
    return it->second;
}

DocumentSnapshot StoreConnection::GetDocument(const std::string& token, const std::string& path) {
    auto uid = Caller(token);
    // Throws if refused, so the store is not read. Both field pointers are null: for reads, the
    // request carries just the uid, the operation and the path.
    rules.Check(AccessRequest{uid, AccessOperation::Get, path, nullptr, nullptr});
    return server.store->Get(path);
}

std::vector<DocumentSnapshot> StoreConnection::RunQuery(const std::string& token, const QuerySpec& query) {
    auto uid = Caller(token);
    // The check sees the collection path but not the query's filters. A query on users is
    // therefore refused as a whole, even if its filter would match a single record.
    rules.Check(AccessRequest{uid, AccessOperation::List, query.collectionPath, nullptr, nullptr});
    return server.store->Query(query);
}

// Shared by set, update and add. Reading, checking and storing happen in one transaction, so the
// rules judge the same document state that the write replaces, and an exception leaves the store
// unchanged.
void StoreConnection::Write(const std::string& token, const std::string& path, const ValueMap& fields, bool merge,
                            bool mustExist) {
    auto uid = Caller(token);
    server.store->RunTransaction([&](Transaction& t) {
        DocumentSnapshot existing = t.Get(path);
        // Tested before the rules, so updating an absent document reports NOT_FOUND.
        if (mustExist && !existing.Exists()) throw FirestoreError(GrpcStatus::NOT_FOUND, "No document to update");
        // Builds the complete document as it will be stored. With {point: 30} present, merging
        // {nickName: n} gives both fields; without merge only nickName remains.
        ValueMap after = merge ? existing.Fields() : ValueMap{};
        for (const auto& [key, value] : fields) after.insert_or_assign(key, value);
        // Whether this is a create or an update depends on the document's existence, not on the
        // client method used. The rules get the old fields, or null for a create, and the full
        // result, so they can compare a value such as point before and after.
        rules.Check(AccessRequest{uid, existing.Exists() ? AccessOperation::Update : AccessOperation::Create, path,
                                  existing.Exists() ? &existing.Fields() : nullptr, &after});
        t.Set(path, after);
    });
}

void StoreConnection::SetDocument(const std::string& token, const std::string& path, const ValueMap& fields,
                                  SetOptions options) {
    Write(token, path, fields, options == SetOptions::MergeAll, false);
}

void StoreConnection::UpdateDocument(const std::string& token, const std::string& path, const ValueMap& fields) {
    Write(token, path, fields, true, true);
}

// Returns the full path, not just the generated id. The write is an ordinary one without merge, so
// the rules apply to it as well.
std::string StoreConnection::AddDocument(const std::string& token, const std::string& collectionPath,
                                         const ValueMap& fields) {
    std::string path = collectionPath + "/" + AutoId::Generate();
    Write(token, path, fields, false, false);
    return path;
}

void StoreConnection::DeleteDocument(const std::string& token, const std::string& path) {
    auto uid = Caller(token);
    server.store->RunTransaction([&](Transaction& t) {
        DocumentSnapshot existing = t.Get(path);
        // An absent document is still put to the rules, with null for its fields, before the
        // delete is passed on.
        rules.Check(AccessRequest{uid, AccessOperation::Delete, path, existing.Exists() ? &existing.Fields() : nullptr,
                                  nullptr});
        t.Delete(path);
    });
}

// Takes no token and skips the rules, because it must answer before sign-in. Only a yes or no
// leaves this method, never the matching record.
bool StoreConnection::EmailInUse(const std::string& email) {
    return !server.store->Query(QuerySpec{"users", {{"email", FilterOperator::Equal, email}}}).empty();
}

StoreConnection::ListenerId StoreConnection::AddDocumentListener(const std::string& token, const std::string& path,
                                                                 SnapshotCallback onSnapshot) {
    auto uid = Caller(token);
    // Listening needs the same right as reading the document. A refusal throws before the listener
    // is added, so there is nothing to remove afterwards.
    rules.Check(AccessRequest{uid, AccessOperation::Get, path, nullptr, nullptr});
    return server.store->AddListener(path, std::move(onSnapshot));
}

void StoreConnection::RemoveDocumentListener(ListenerId id) { server.store->RemoveListener(id); }

Value StoreConnection::CallFunction(const std::string& token, const std::string& region, const std::string& name,
                                    const Value& data) {
    auto uid = Caller(token);
    // The region is checked before the name, so even a known function fails outside asia-east2.
    if (region != "asia-east2") throw FunctionsError(GrpcStatus::NOT_FOUND, "No such region");
    // The uid comes from the session and is empty when nobody is signed in; whatever uid the
    // caller put into data is only echoed.
    if (name == "echo") return Value(ValueMap{{"code", "200"}, {"message", "ok"}, {"data", data}, {"uid", uid.value_or("")}});
    if (name == "capped") throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, "capped");
    if (name == "cancel") throw TaskCancelledError("Cancel");
    throw FunctionsError(GrpcStatus::NOT_FOUND, "No such function");
}

StoreConnection::ConfigValues StoreConnection::FetchRemoteConfig() {
    std::lock_guard lock(server.mutex);
    // The flag is read on each fetch, so a test can switch failures on while a connection exists.
    if (server.failFetch) throw RemoteConfigError(RemoteConfigError::THROTTLED, "throttled", Timestamp::FromMicros(42));
    return server.serverConfig;
}

StoreConnection::ConfigValues StoreConnection::LoadActivatedRemoteConfig() {
    std::lock_guard lock(server.mutex);
    return server.activatedConfig;
}

// Writes into the server, not the connection, which is how activated values reach the next
// Backend.
void StoreConnection::StoreActivatedRemoteConfig(const ConfigValues& values) {
    std::lock_guard lock(server.mutex);
    server.activatedConfig = values;
}
