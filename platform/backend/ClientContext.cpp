/*
 * Guards the connection pointer, the session and the restored flag with one mutex, which is held
 * for short reads and writes but not while the connection loads a session.
 */
#include "platform/backend/ClientContext.h"

#include <iostream>
#include <stdexcept>

namespace platform::backend {

IBackendConnection& ClientContext::Connection() const {
    std::lock_guard lock(mutex);
    // The lock covers the pointer, not the use of the returned reference, so Detach has to come
    // after the work on the connection; Backend::Shutdown drains the pool first.
    if (!connection) throw std::runtime_error("Backend is shut down");
    return *connection;
}

void ClientContext::Detach() {
    std::lock_guard lock(mutex);
    connection = nullptr;
}

std::optional<AuthSession> ClientContext::Session() const {
    std::lock_guard lock(mutex);
    return session;
}

std::string ClientContext::Token() const {
    std::lock_guard lock(mutex);
    return session ? session->token : std::string();
}

void ClientContext::SetSession(std::optional<AuthSession> value) {
    std::lock_guard lock(mutex);
    // Set for an empty value too, so a sign-out is not undone by a later restore.
    restored = true;
    session = std::move(value);
}

void ClientContext::EnsureRestored() {
    IBackendConnection* target = nullptr;
    {
        std::lock_guard lock(mutex);
        if (restored || !connection) return;
        target = connection;
    }
    std::optional<AuthSession> loaded;
    try {
        loaded = target->RestoreSession();
    } catch (const std::exception& error) {
        // Nobody is signed in then; the next sign-in starts a fresh session.
        std::cerr << "Backend: restoring the session failed: " << error.what() << '\n';
    }
    std::lock_guard lock(mutex);
    if (restored) return;   // a sign-in finished meanwhile and wins
    // Also set after a failed load, which is therefore not tried again.
    restored = true;
    session = std::move(loaded);
}

} // namespace platform::backend
