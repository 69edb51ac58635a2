#pragma once

#include "backend/EmbeddedBackendOptions.h"
#include "backend/auth/AuthService.h"
#include "backend/config/ContentSeeder.h"
#include "backend/config/RemoteConfigSource.h"
#include "backend/functions/CallableFunctions.h"
#include "backend/functions/Outbox.h"
#include "backend/store/AccessRules.h"
#include "backend/store/Database.h"
#include "backend/store/DocumentStore.h"
#include "platform/backend/IBackendConnection.h"

#include <memory>
#include <mutex>

namespace backend {

// The whole backend in-process on <data>/backend.sqlite: accounts, documents under the access
// rules, the callable functions of region "asia-east2" and remote configuration. Content is
// seeded from the seed folder on first start. The caller of every entry point is found from the
// session token alone. Thread-safe.
class EmbeddedBackend : public platform::backend::IBackendConnection {
public:
    static constexpr const char* REGION = "asia-east2";
    // The backend's folder inside the app's data folder; the admin tool takes the app's folder.
    static constexpr const char* FOLDER_IN_APP_DATA = "backend";
    static constexpr const char* DATABASE_FILE = "backend.sqlite";
    static constexpr const char* SESSION_FILE = "session.json";
    static constexpr const char* SOCIAL_FOLDER = "social";

    // Throws store::DamagedStoreError for a store that fails its check at start or turned up
    // empty after it held data (left untouched), and other errors when the database cannot be
    // opened or the first seeding fails.
    explicit EmbeddedBackend(EmbeddedBackendOptions options);
    ~EmbeddedBackend() override;

    platform::backend::AuthSession CreateUserWithEmailAndPassword(const std::string& email, const std::string& password) override;
    platform::backend::AuthSession SignInWithEmailAndPassword(const std::string& email, const std::string& password) override;
    platform::backend::AuthSession SignInWithFacebookToken(const std::string& accessToken) override;
    platform::backend::AuthSession SignInWithApple(const std::string& identityToken, const std::string& rawNonce) override;
    platform::backend::UserInfo ReloadUser(const std::string& sessionToken) override;
    void SignOut(const std::string& sessionToken) override;
    std::optional<platform::backend::AuthSession> RestoreSession() override;

    platform::backend::DocumentSnapshot GetDocument(const std::string& sessionToken, const std::string& documentPath) override;
    std::vector<platform::backend::DocumentSnapshot> RunQuery(const std::string& sessionToken,
                                                              const platform::backend::QuerySpec& query) override;
    void SetDocument(const std::string& sessionToken, const std::string& documentPath,
                     const platform::backend::ValueMap& fields, platform::backend::SetOptions options) override;
    void UpdateDocument(const std::string& sessionToken, const std::string& documentPath,
                        const platform::backend::ValueMap& fields) override;
    std::string AddDocument(const std::string& sessionToken, const std::string& collectionPath,
                            const platform::backend::ValueMap& fields) override;
    void DeleteDocument(const std::string& sessionToken, const std::string& documentPath) override;
    bool EmailInUse(const std::string& email) override;
    ListenerId AddDocumentListener(const std::string& sessionToken, const std::string& documentPath,
                                   SnapshotCallback onSnapshot) override;
    void RemoveDocumentListener(ListenerId id) override;

    platform::backend::Value CallFunction(const std::string& sessionToken, const std::string& region,
                                          const std::string& name, const platform::backend::Value& data) override;

    ConfigValues FetchRemoteConfig() override;
    ConfigValues LoadActivatedRemoteConfig() override;
    void StoreActivatedRemoteConfig(const ConfigValues& values) override;

    // For tools and tests.
    store::Database& GetDatabase() { return *database; }
    store::DocumentStore& Store() { return *store; }
    auth::AuthService& Auth() { return *auth; }
    functions::Outbox& GetOutbox() { return *outbox; }
    config::ContentSeeder& Seeder() { return *seeder; }
    // Latency and failures per function name, collection id or "remoteConfig".
    functions::FaultInjection& Faults() { return functions->Faults(); }

private:
    std::optional<std::string> CallerOf(const std::string& sessionToken);
    void ApplyCollectionFaults(const std::string& path);
    template <typename Fn> auto Guarded(const std::string& path, Fn fn);
    void PersistSession(const platform::backend::AuthSession& session);
    // The persisted token ("" for an unreadable file), nullopt without one; sessionFileMutex held.
    std::optional<std::string> ReadPersistedToken() const;
    // Removes the persisted session only while it is token's.
    void ForgetPersistedSession(const std::string& token);
    platform::backend::AuthSession Remember(platform::backend::AuthSession session);

    EmbeddedBackendOptions options;
    std::unique_ptr<store::Database> database;
    std::unique_ptr<store::DocumentStore> store;
    store::AccessRules rules;
    std::unique_ptr<auth::AuthService> auth;
    std::unique_ptr<functions::Outbox> outbox;
    std::unique_ptr<functions::CallableFunctions> functions;
    std::unique_ptr<config::RemoteConfigSource> remoteConfig;
    std::unique_ptr<config::ContentSeeder> seeder;
    std::mutex sessionFileMutex;
};

} // namespace backend
