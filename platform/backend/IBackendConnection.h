#pragma once

#include "platform/backend/AuthSession.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/QuerySpec.h"
#include "platform/backend/SetOptions.h"
#include "platform/backend/UserInfo.h"
#include "platform/backend/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::backend {

// The server side of the client API. The client calls every entry point synchronously on one of
// its workers, from several workers at once, so an implementation must be thread-safe.
//
// Failures are thrown: AuthError, FirestoreError, FunctionsError or RemoteConfigError as the
// entry point's service; TaskCancelledError ends the call as cancelled. Anything else reaches the
// caller as a plain failure.
//
// sessionToken is the token of the current sign-in, or "" when nobody is signed in. The server
// finds the caller from it alone and never from data the client sends.
class IBackendConnection {
public:
    using ListenerId = std::uint64_t;
    using SnapshotCallback = std::function<void(const DocumentSnapshot&)>;
    using ConfigValues = std::map<std::string, std::string>;

    virtual ~IBackendConnection() = default;

    // ---- sign-in ----
    // Each successful sign-in also becomes the device's persisted session (RestoreSession).
    virtual AuthSession CreateUserWithEmailAndPassword(const std::string& email, const std::string& password) = 0;
    virtual AuthSession SignInWithEmailAndPassword(const std::string& email, const std::string& password) = 0;
    virtual AuthSession SignInWithFacebookToken(const std::string& accessToken) = 0;
    // identityToken's nonce claim must be the SHA-256 (hex) of rawNonce.
    virtual AuthSession SignInWithApple(const std::string& identityToken, const std::string& rawNonce) = 0;
    // The account behind a live session; AuthError USER_TOKEN_EXPIRED / USER_NOT_FOUND otherwise.
    virtual UserInfo ReloadUser(const std::string& sessionToken) = 0;
    // Ends the session, and forgets the persisted one if it is this session (a newer sign-in
    // stays). Signing out twice is no error.
    virtual void SignOut(const std::string& sessionToken) = 0;
    // The session persisted by the last sign-in (of this or an earlier run), if still valid.
    virtual std::optional<AuthSession> RestoreSession() = 0;

    // ---- documents (access rules apply) ----
    virtual DocumentSnapshot GetDocument(const std::string& sessionToken, const std::string& documentPath) = 0;
    // A collection read is a query without filters.
    virtual std::vector<DocumentSnapshot> RunQuery(const std::string& sessionToken, const QuerySpec& query) = 0;
    virtual void SetDocument(const std::string& sessionToken, const std::string& documentPath, const ValueMap& fields,
                             SetOptions options) = 0;
    // Replaces the given top-level fields of an existing document; FirestoreError NOT_FOUND when absent.
    virtual void UpdateDocument(const std::string& sessionToken, const std::string& documentPath,
                                const ValueMap& fields) = 0;
    // Creates a document with a generated id; returns its full path.
    virtual std::string AddDocument(const std::string& sessionToken, const std::string& collectionPath,
                                    const ValueMap& fields) = 0;
    virtual void DeleteDocument(const std::string& sessionToken, const std::string& documentPath) = 0;
    // Whether an account signs in with this address; tells nothing else about it.
    // Needs no sign-in: registration asks before the account exists.
    virtual bool EmailInUse(const std::string& email) = 0;
    // Checks read access, calls onSnapshot with the current snapshot before returning, then once
    // after every commit that writes the document, in commit order, on the committing thread
    // (so onSnapshot must only hand the snapshot on). Throws when access is refused.
    virtual ListenerId AddDocumentListener(const std::string& sessionToken, const std::string& documentPath,
                                           SnapshotCallback onSnapshot) = 0;
    // After it returns, onSnapshot is not called again. Unknown ids are ignored.
    virtual void RemoveDocumentListener(ListenerId id) = 0;

    // ---- callable functions ----
    // data is a map, or null for a call without a request; the result is the function's map.
    // May refuse a region it does not serve (FunctionsError NOT_FOUND).
    virtual Value CallFunction(const std::string& sessionToken, const std::string& region, const std::string& name,
                               const Value& data) = 0;

    // ---- remote configuration ----
    // The server's current values; RemoteConfigError on failure.
    virtual ConfigValues FetchRemoteConfig() = 0;
    // Activated values are kept by the connection across runs.
    virtual ConfigValues LoadActivatedRemoteConfig() = 0;
    virtual void StoreActivatedRemoteConfig(const ConfigValues& values) = 0;
};

} // namespace platform::backend
