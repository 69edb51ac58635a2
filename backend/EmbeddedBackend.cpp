/*
 * Serves sign-in, documents, callable functions and remote configuration inside the app's own
 * process, over one database file in the data folder. Each call resolves its session token to a
 * user id, lets the access rules judge document requests, and then works through the document
 * store or the service concerned. Storage errors are logged and translated into the error type the
 * client expects of that service. The last sign-in is also kept in a session file under its own
 * mutex, so that RestoreSession can bring it back at the next start.
 */
#include "backend/EmbeddedBackend.h"

#include "backend/auth/ContactAddressRule.h"
#include "backend/store/DatabaseError.h"
#include "backend/store/FieldMerge.h"
#include "backend/store/PrivateFolder.h"
#include "backend/store/StoreCheck.h"
#include "platform/backend/AuthError.h"
#include "platform/backend/AutoId.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/RemoteConfigError.h"
#include "platform/backend/ResourcePath.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace backend {

using platform::backend::AuthError;
using platform::backend::AuthSession;
using platform::backend::DocumentSnapshot;
using platform::backend::FirestoreError;
using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::QuerySpec;
using platform::backend::RemoteConfigError;
using platform::backend::ResourcePath;
using platform::backend::SetOptions;
using platform::backend::UserInfo;
using platform::backend::Value;
using platform::backend::ValueMap;
using store::AccessOperation;
using store::AccessRequest;

// The order matters: the folders come first, then the check of the store file, then the database,
// and after it the services that are built on it. Seeding is last because it writes through the
// finished document store. An exception on the way, such as a refused store, leaves no backend
// object behind.
EmbeddedBackend::EmbeddedBackend(EmbeddedBackendOptions optionsValue) : options(std::move(optionsValue)) {
    // A caller may supply its own clock; without one the current time is used. It has to be
    // settled here, before the services below receive it.
    if (!options.clock) options.clock = &platform::backend::Timestamp::Now;
    store::PrivateFolder::Own(options.dataFolder);
    store::PrivateFolder::Own(options.dataFolder / SOCIAL_FOLDER);
    const auto file = options.dataFolder / DATABASE_FILE;
    // A damaged or emptied store is refused before anything could write over it.
    store::StoreCheck::BeforeOpen(file);
    database = std::make_unique<store::Database>(file);
    store::StoreCheck::MarkHoldsData(file);
    store = std::make_unique<store::DocumentStore>(*database, options.clock);
    auth = std::make_unique<auth::AuthService>(*database, options.dataFolder / SOCIAL_FOLDER, options.clock);
    outbox = std::make_unique<functions::Outbox>(*database);
    // Needs the store, the sign-in service and the outbox to exist already, since all three are
    // dereferenced here.
    functions = std::make_unique<functions::CallableFunctions>(functions::FunctionEnvironment{
        *store, *auth, *outbox, functions::LocalCalendar(options.utcOffset), options.clock});
    remoteConfig = std::make_unique<config::RemoteConfigSource>(
        *database, options.seedFolder / config::ContentSeeder::REMOTE_CONFIG_FILE,
        options.dataFolder / config::RemoteConfigSource::OVERRIDE_FILE);
    seeder = std::make_unique<config::ContentSeeder>(*store, options.seedFolder);
    if (seeder->SeedIfNeeded()) platform::runtime::Log::Info("Backend content seeded from " + options.seedFolder.string());
}

EmbeddedBackend::~EmbeddedBackend() = default;

// ---- sign-in ----

AuthSession EmbeddedBackend::Remember(AuthSession session) {
    // Keeping the session is best effort: PersistSession logs a failure and returns, so the
    // sign-in itself still succeeds but is not restored at the next start.
    PersistSession(session);
    return session;
}

namespace {
// Storage trouble behind a sign-in reaches the client as the sign-in service's own failure.
template <typename Fn> auto AuthGuarded(Fn fn) {
    // Only database errors are translated, with their detail going to the log. An AuthError from
    // the service, such as a refused sign-in, passes through unchanged.
    try {
        return fn();
    } catch (const store::DatabaseError& error) {
        platform::runtime::Log::Error("Accounts: " + std::string(error.what()));
        throw AuthError(AuthError::FAILURE, "The sign-in service could not complete the request.");
    }
}
} // namespace

AuthSession EmbeddedBackend::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password) {
    return Remember(AuthGuarded([&] { return auth->CreateUserWithEmailAndPassword(email, password); }));
}

AuthSession EmbeddedBackend::SignInWithEmailAndPassword(const std::string& email, const std::string& password) {
    return Remember(AuthGuarded([&] { return auth->SignInWithEmailAndPassword(email, password); }));
}

AuthSession EmbeddedBackend::SignInWithFacebookToken(const std::string& accessToken) {
    return Remember(AuthGuarded([&] { return auth->SignInWithFacebook(accessToken); }));
}

AuthSession EmbeddedBackend::SignInWithApple(const std::string& identityToken, const std::string& rawNonce) {
    return Remember(AuthGuarded([&] { return auth->SignInWithApple(identityToken, rawNonce); }));
}

UserInfo EmbeddedBackend::ReloadUser(const std::string& sessionToken) {
    auto user = AuthGuarded([&] { return auth->UserForSession(sessionToken); });
    if (!user) throw AuthError(AuthError::USER_TOKEN_EXPIRED, "The user's credential is no longer valid. The user must sign in again.");
    return *user;
}

void EmbeddedBackend::SignOut(const std::string& sessionToken) {
    // The session is ended in the store first. If that throws, the line below is not reached and
    // the session file keeps its token.
    AuthGuarded([&] { auth->SignOut(sessionToken); });
    ForgetPersistedSession(sessionToken);
}

std::optional<AuthSession> EmbeddedBackend::RestoreSession() {
    std::optional<std::string> token;
    {
        // The lock covers the read alone, because ForgetPersistedSession below takes the same
        // mutex itself.
        std::lock_guard lock(sessionFileMutex);
        token = ReadPersistedToken();
    }
    if (!token) return std::nullopt;
    // An empty token stands for an unreadable session file, so no lookup is made.
    // ForgetPersistedSession then reads the file again, gets the same empty string, finds it equal
    // and removes the file.
    auto user = token->empty() ? std::nullopt : auth->UserForSession(*token);
    if (!user) {
        // Ended elsewhere (account deleted, password reset): nothing to restore.
        ForgetPersistedSession(*token);
        return std::nullopt;
    }
    return AuthSession{*token, *user};
}

// Has three outcomes: no value when the file cannot be opened, the token when it is well formed,
// and an empty string when the content is not the expected JSON. It takes no lock, so the caller
// must hold sessionFileMutex.
std::optional<std::string> EmbeddedBackend::ReadPersistedToken() const {
    std::ifstream in(options.dataFolder / SESSION_FILE);
    if (!in) return std::nullopt;
    auto json = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                                      nullptr, false);
    if (json.is_object() && json.contains("token") && json["token"].is_string()) return json["token"].get<std::string>();
    return std::string();   // unreadable: forgotten like an ended session
}

// Writes a temporary file beside the session file and renames it over the old one, so a reader
// finds either the old content or the new, never half of it. Failures are logged and not thrown.
void EmbeddedBackend::PersistSession(const AuthSession& session) {
    std::lock_guard lock(sessionFileMutex);
    const auto path = options.dataFolder / SESSION_FILE;
    const auto temp = options.dataFolder / (std::string(SESSION_FILE) + ".tmp");
    // The token is the device's credential: readable by the owner only, replaced atomically.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        platform::runtime::Log::Error("Cannot keep the session in " + temp.string());
        return;
    }
    std::string text = nlohmann::json{{"token", session.token}}.dump();
    // A short write counts as a failure, as does a failed fsync. The sync comes before the rename,
    // so the final name is not given to content that has yet to reach the disk.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code error;
    if (ok) std::filesystem::rename(temp, path, error);
    // The temporary file is removed after a failure; an earlier session file stays as it was,
    // since only a successful rename replaces it.
    if (!ok || error) {
        std::filesystem::remove(temp, error);
        platform::runtime::Log::Error("Cannot keep the session in " + path.string());
    }
}

// Removes the session file only while it still holds this token. A missing file reads as no value,
// which equals no token, so the method then returns without doing anything.
void EmbeddedBackend::ForgetPersistedSession(const std::string& token) {
    std::lock_guard lock(sessionFileMutex);
    // Checked under the lock, so a sign-in persisted meanwhile is never the one removed.
    if (ReadPersistedToken() != token) return;
    std::error_code error;
    std::filesystem::remove(options.dataFolder / SESSION_FILE, error);
    if (error) platform::runtime::Log::Error("Cannot forget the session in " + options.dataFolder.string() + ": " + error.message());
}

// ---- documents ----

std::optional<std::string> EmbeddedBackend::CallerOf(const std::string& sessionToken) {
    // An unknown or ended session is not an error here: it gives no caller, and the rules decide
    // what a request without one may do.
    auto user = auth->UserForSession(sessionToken);
    if (!user) return std::nullopt;
    return user->uid;
}

// Raises a configured fault for the first collection of the path or for its last one. The document
// "users/u1/orders/o1" has four segments, so leaf is 4 - 2 = 2 and "users" and "orders" are tried;
// the collection "users/u1/orders" gives 3 - 1 = 2 and the same two names.
void EmbeddedBackend::ApplyCollectionFaults(const std::string& path) {
    if (functions->Faults().Empty()) return;
    auto parsed = ResourcePath::Parse(path);
    // A path that cannot be parsed is left for the operation itself to answer.
    if (!parsed) return;
    const auto& segments = parsed->Segments();
    std::size_t leaf = parsed->IsDocument() ? segments.size() - 2 : segments.size() - 1;
    for (std::size_t i : {std::size_t(0), leaf}) {
        if (auto fault = functions->Faults().Apply(segments[i])) throw FirestoreError(fault->code, fault->message);
        // For a path such as "users/u1" both indexes are 0; stopping here keeps the same fault
        // from being applied twice.
        if (leaf == 0) break;
    }
}

// The common frame of the document calls: faults first, then the work, then the translation of
// errors. A database error keeps its gRPC code but loses its detail to the log, while an invalid
// argument keeps its own text. Other exceptions pass through. The return type is deduced, so this
// definition has to stand above its uses.
template <typename Fn> auto EmbeddedBackend::Guarded(const std::string& path, Fn fn) {
    try {
        ApplyCollectionFaults(path);
        return fn();
    } catch (const store::DatabaseError& error) {
        platform::runtime::Log::Error("Document store: " + std::string(error.what()));
        throw FirestoreError(error.GrpcCode(), "The document store could not complete the request.");
    } catch (const std::invalid_argument& error) {
        throw FirestoreError(GrpcStatus::INVALID_ARGUMENT, error.what());
    }
}

DocumentSnapshot EmbeddedBackend::GetDocument(const std::string& sessionToken, const std::string& documentPath) {
    return Guarded(documentPath, [&] {
        auto caller = CallerOf(sessionToken);
        // Read before the check, because the rules also judge by the stored fields; a missing
        // document is shown to them as null. Check's result is not used, so a refusal has to come
        // as an exception, and the snapshot is then not returned.
        auto snapshot = store->Get(documentPath);
        rules.Check({caller, AccessOperation::Get, documentPath, snapshot.Exists() ? &snapshot.Fields() : nullptr, nullptr});
        return snapshot;
    });
}

std::vector<DocumentSnapshot> EmbeddedBackend::RunQuery(const std::string& sessionToken, const QuerySpec& query) {
    return Guarded(query.collectionPath, [&] {
        query.Validate();
        // A list is judged by the caller and the collection path alone; no document is passed to
        // the rules.
        rules.Check({CallerOf(sessionToken), AccessOperation::List, query.collectionPath, nullptr, nullptr});
        return store->Query(query);
    });
}

void EmbeddedBackend::SetDocument(const std::string& sessionToken, const std::string& documentPath, const ValueMap& fields,
                                  SetOptions setOptions) {
    Guarded(documentPath, [&] {
        Value::CheckDepth(fields);   // before anything walks them
        auto caller = CallerOf(sessionToken);
        // Reading, checking and writing share one transaction, so the rules judge the same stored
        // state that the write replaces. With {a: 1} stored and {b: 2} given, MergeAll makes the
        // document {a: 1, b: 2}, and without it {b: 2}.
        store->RunTransaction([&](store::Transaction& transaction) {
            auto existing = transaction.Get(documentPath);
            // The rules judge exactly the document that is written.
            ValueMap after = setOptions == SetOptions::MergeAll ? store::FieldMerge::Merged(existing.Fields(), fields) : fields;
            AccessRequest request{caller, existing.Exists() ? AccessOperation::Update : AccessOperation::Create,
                                  documentPath, existing.Exists() ? &existing.Fields() : nullptr, &after};
            rules.Check(request);
            auth::ContactAddressRule(*auth).Check(request);
            // The merge has been done already, so the complete document is written, whichever
            // option was given.
            transaction.Set(documentPath, after);
        });
    });
}

void EmbeddedBackend::UpdateDocument(const std::string& sessionToken, const std::string& documentPath, const ValueMap& fields) {
    Guarded(documentPath, [&] {
        Value::CheckDepth(fields);
        auto caller = CallerOf(sessionToken);
        store->RunTransaction([&](store::Transaction& transaction) {
            auto existing = transaction.Get(documentPath);
            ValueMap after = existing.Fields();
            // Each given field replaces the stored one whole: with {address: {city, zip}} stored,
            // an update of {address: {city}} shows the rules an address without zip. Fields that
            // are not named stay.
            for (const auto& [key, value] : fields) after[key] = value;
            // Permission first, so a refused caller cannot learn whether the document exists.
            AccessRequest request{caller, AccessOperation::Update, documentPath,
                                  existing.Exists() ? &existing.Fields() : nullptr, &after};
            rules.Check(request);
            auth::ContactAddressRule(*auth).Check(request);
            // Only the changed fields are handed over here; the merged map above served the
            // checks.
            transaction.Update(documentPath, fields);
        });
    });
}

std::string EmbeddedBackend::AddDocument(const std::string& sessionToken, const std::string& collectionPath,
                                         const ValueMap& fields) {
    return Guarded(collectionPath, [&] {
        Value::CheckDepth(fields);
        auto caller = CallerOf(sessionToken);
        auto collection = ResourcePath::Parse(collectionPath);
        if (!collection || !collection->IsCollection()) {
            throw FirestoreError(GrpcStatus::INVALID_ARGUMENT, "Not a collection: \"" + collectionPath + "\"");
        }
        // The id is generated before the check, so the rules judge the full path of the new
        // document, and that same path is created and returned.
        std::string path = collection->Child(platform::backend::AutoId::Generate()).ToString();
        rules.Check({caller, AccessOperation::Create, path, nullptr, &fields});
        store->RunTransaction([&](store::Transaction& transaction) { transaction.Create(path, fields); });
        return path;
    });
}

void EmbeddedBackend::DeleteDocument(const std::string& sessionToken, const std::string& documentPath) {
    Guarded(documentPath, [&] {
        auto caller = CallerOf(sessionToken);
        store->RunTransaction([&](store::Transaction& transaction) {
            // Read inside the transaction, so the rules see the fields of the very document that
            // is deleted, or null when there is none.
            auto existing = transaction.Get(documentPath);
            rules.Check({caller, AccessOperation::Delete, documentPath, existing.Exists() ? &existing.Fields() : nullptr, nullptr});
            transaction.Delete(documentPath);
        });
    });
}

// Runs under the path "users", so a fault configured for that collection also reaches this lookup,
// although the answer comes from the sign-in service.
bool EmbeddedBackend::EmailInUse(const std::string& email) {
    // Sign-in addresses only: the records' contact addresses are their owners' to type.
    return Guarded("users", [&] { return auth->FindUserByEmail(email).has_value(); });
}

EmbeddedBackend::ListenerId EmbeddedBackend::AddDocumentListener(const std::string& sessionToken, const std::string& documentPath,
                                                                 SnapshotCallback onSnapshot) {
    return Guarded(documentPath, [&] {
        auto caller = CallerOf(sessionToken);
        auto snapshot = store->Get(documentPath);
        // Reading is judged as for GetDocument, and a refusal throws before the listener is added,
        // so no id is handed out for it.
        rules.Check({caller, AccessOperation::Get, documentPath, snapshot.Exists() ? &snapshot.Fields() : nullptr, nullptr});
        return store->AddListener(documentPath, std::move(onSnapshot));
    });
}

void EmbeddedBackend::RemoveDocumentListener(ListenerId id) { store->RemoveListener(id); }

// ---- functions ----

Value EmbeddedBackend::CallFunction(const std::string& sessionToken, const std::string& region, const std::string& name,
                                    const Value& data) {
    // An unserved region is answered before the data or the session is looked at.
    if (region != REGION) throw FunctionsError(GrpcStatus::NOT_FOUND, "No functions are served in region " + region + ".");
    try {
        Value::CheckDepth(data);
    } catch (const std::invalid_argument& error) {
        throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, error.what());
    }
    try {
        if (functions::CallableFunctions::RunsInOneTransaction(name)) {
            // The session is read in the function's own transaction: one lock instead of two, and
            // a session ended before the write began is refused.
            return store->RunTransaction(
                [&](store::Transaction&) { return functions->Call(CallerOf(sessionToken), name, data); });
        }
        // These functions get no surrounding transaction: the session is looked up on its own
        // first, and the function then starts with that result.
        std::optional<std::string> caller = CallerOf(sessionToken);
        return functions->Call(caller, name, data);
    } catch (const store::DatabaseError& error) {
        platform::runtime::Log::Error(name + " failed: " + error.what());
        throw FunctionsError(error.GrpcCode(), "The backend could not complete the request.");
    }
}

// ---- remote configuration ----

EmbeddedBackend::ConfigValues EmbeddedBackend::FetchRemoteConfig() {
    // The faults table is the one the collections use, here under the name "remoteConfig". Only
    // the fault's message is passed on; the error code is the same for every fault.
    if (auto fault = functions->Faults().Apply("remoteConfig")) throw RemoteConfigError(RemoteConfigError::ERROR, fault->message);
    return remoteConfig->Fetch();
}

EmbeddedBackend::ConfigValues EmbeddedBackend::LoadActivatedRemoteConfig() {
    try {
        return remoteConfig->LoadActivated();
    } catch (const store::DatabaseError& error) {
        // Unlike the document calls, this passes the database's own message to the client and
        // writes no log line.
        throw RemoteConfigError(RemoteConfigError::ERROR, error.what());
    }
}

// A separate step from FetchRemoteConfig, which stores nothing as activated by itself; the client
// decides when fetched values are handed in here.
void EmbeddedBackend::StoreActivatedRemoteConfig(const ConfigValues& values) {
    try {
        remoteConfig->StoreActivated(values);
    } catch (const store::DatabaseError& error) {
        throw RemoteConfigError(RemoteConfigError::ERROR, error.what());
    }
}

} // namespace backend
