#pragma once

#include "backend/store/AccessRules.h"
#include "backend/store/DocumentStore.h"
#include "platform/backend/IBackendConnection.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

// A minimal server for the client tests: plain in-memory accounts (no hashing: test only),
// documents through the real store and rules, a few canned functions, remote config in memory.
// The state lives in a Server that outlives connections, so a test can "restart the app".
struct StoreServer {
    // Guards accounts, sessions, persisted and both config maps inside the connection. Document
    // work goes to the store without it.
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, std::string>> accounts;   // email -> (password, uid)
    std::map<std::string, std::string> sessions;                            // token -> uid
    // The session a new connection restores: set by a sign-up or sign-in, emptied when that same
    // session signs out.
    std::optional<platform::backend::AuthSession> persisted;
    // What a fetch returns. Tests fill it, whereas activatedConfig is written by the client when
    // it activates values.
    platform::backend::IBackendConnection::ConfigValues serverConfig;
    platform::backend::IBackendConnection::ConfigValues activatedConfig;
    bool failFetch = false;
    // Atomic because calls record their thread before taking the mutex.
    std::atomic<std::thread::id> lastCallThread;
    // Not owned. It must be set before the first document call, since those dereference it
    // unchecked, and the store must outlive its use.
    backend::store::DocumentStore* store = nullptr;
};

class StoreConnection : public platform::backend::IBackendConnection {
public:
    // Keeps a reference, so the server has to outlive the connection. Several connections in a row
    // can share one server.
    explicit StoreConnection(StoreServer& server) : server(server) {}

    platform::backend::AuthSession CreateUserWithEmailAndPassword(const std::string& email, const std::string& password) override;
    platform::backend::AuthSession SignInWithEmailAndPassword(const std::string& email, const std::string& password) override;
    platform::backend::AuthSession SignInWithFacebookToken(const std::string& accessToken) override;
    platform::backend::AuthSession SignInWithApple(const std::string& identityToken, const std::string& rawNonce) override;
    platform::backend::UserInfo ReloadUser(const std::string& sessionToken) override;
    void SignOut(const std::string& sessionToken) override;
    std::optional<platform::backend::AuthSession> RestoreSession() override;

    platform::backend::DocumentSnapshot GetDocument(const std::string& token, const std::string& path) override;
    std::vector<platform::backend::DocumentSnapshot> RunQuery(const std::string& token,
                                                              const platform::backend::QuerySpec& query) override;
    void SetDocument(const std::string& token, const std::string& path, const platform::backend::ValueMap& fields,
                     platform::backend::SetOptions options) override;
    void UpdateDocument(const std::string& token, const std::string& path, const platform::backend::ValueMap& fields) override;
    std::string AddDocument(const std::string& token, const std::string& collectionPath,
                            const platform::backend::ValueMap& fields) override;
    void DeleteDocument(const std::string& token, const std::string& path) override;
    bool EmailInUse(const std::string& email) override;
    ListenerId AddDocumentListener(const std::string& token, const std::string& path, SnapshotCallback onSnapshot) override;
    void RemoveDocumentListener(ListenerId id) override;

    platform::backend::Value CallFunction(const std::string& token, const std::string& region, const std::string& name,
                                          const platform::backend::Value& data) override;

    ConfigValues FetchRemoteConfig() override;
    ConfigValues LoadActivatedRemoteConfig() override;
    void StoreActivatedRemoteConfig(const ConfigValues& values) override;

private:
    // Maps a token to its uid, or to nothing if no such session exists. It locks the mutex itself,
    // unlike NewSession, which expects it to be held.
    std::optional<std::string> Caller(const std::string& token);
    platform::backend::AuthSession NewSession(const std::string& uid, const std::string& email, const std::string& provider);
    // With mustExist an absent document is an error; without it the write creates one.
    void Write(const std::string& token, const std::string& path, const platform::backend::ValueMap& fields, bool merge,
               bool mustExist);

    StoreServer& server;
    backend::store::AccessRules rules;
};
